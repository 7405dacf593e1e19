// Part of an imported values file: the teams chosen, and of each which values
// (names, franchise, skills, colours, comments, roster), and whether the
// picture paths are taken. Everything else keeps the values it had. The file
// is read and checked whole first (values_reader.h); this only chooses what
// of the model it gave is kept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"
#include "values/values_reader.h"

namespace rinkedit {

enum class ValuesPart { kNames, kFranchise, kSkills, kColours, kComments, kRoster, kPictures };
inline constexpr int kValuesPartCount = 7;
// "names", "franchise", "skills", "colours", "comments", "roster", "pictures".
std::string_view ValuesPartName(ValuesPart part);

struct ValuesChoice {
  std::array<bool, layout::kTeamCount> teams{};  // team t at t - 1
  std::array<bool, kValuesPartCount> parts{};    // by ValuesPart
  bool Has(ValuesPart part) const { return parts[static_cast<std::size_t>(part)]; }
  bool HasTeam(int team) const { return teams[static_cast<std::size_t>(team - 1)]; }
};

// Every team and every part.
ValuesChoice EveryValue();

// "3,7-9": team numbers and ranges, 1 to 28. Refused (kBadTeamList) with the
// text and the item that is not one.
CoreResult<std::array<bool, layout::kTeamCount>> ParseTeamList(std::string_view text);
// "names,roster": part names, as ValuesPartName gives them. Refused
// (kBadPartList) naming the unknown part.
CoreResult<std::array<bool, kValuesPartCount>> ParsePartList(std::string_view text);

// The parts `choice` asks for that a values file holding `sections` (its
// section headers, values_reader.h) gives nothing of: one kPartNotInFile
// each, in the order of ValuesPart.
std::vector<CoreError> PartsNotInFile(const ValuesChoice& choice,
                                      const std::vector<std::string_view>& sections);

// `current` with the chosen values of `imported`.
EditorModel TakeValues(const EditorModel& current, const EditorModel& imported,
                       const ValuesChoice& choice);

// Drops the notes of a read file (values_reader.h) that concern values the
// choice does not take: players left out of teams whose roster stays, and
// cleared picture paths unless the pictures are taken.
void KeepNotesTaken(ImportedValues& imported, const ValuesChoice& choice);

// What a choice takes, as a front end says it after the import: "teams 3 and
// 7: names, roster", "team 5: skills; picture paths", "teams 1 to 4 and 9:
// colours", "every team: comments", "picture paths". Empty for no values.
std::string DescribeValuesChoice(const ValuesChoice& choice);

}  // namespace rinkedit
