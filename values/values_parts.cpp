/*
 * Narrows an imported values file to chosen teams and parts. The two list parsers turn text into
 * the flag arrays a ValuesChoice is made of; with that choice, TakeValues merges two models,
 * KeepNotesTaken trims the import's notes to match, and PartsNotInFile and DescribeValuesChoice
 * report on it. The choice is the only thing they share besides two constant tables indexed by
 * ValuesPart, so enum and tables must keep one order.
 */
#include "values/values_parts.h"

#include <algorithm>
#include <string>

#include "values/values_format.h"
#include "values/values_problems.h"

namespace rinkedit {
namespace {

// In the order of ValuesPart. These words are both shown and accepted in a part list; a list too
// short would still compile and leave an empty name at its end.
constexpr std::array<std::string_view, kValuesPartCount> kPartNames = {
    "names", "franchise", "skills", "colours", "comments", "roster", "pictures"};

// The section that gives each part, in the order of ValuesPart.
constexpr std::array<std::string_view, kValuesPartCount> kPartSections = {
    values_format::kTeamNames,   values_format::kFranchiseNames, values_format::kTeamSkills,
    values_format::kTeamColours, values_format::kTeamComments,   values_format::kPlayerStats,
    values_format::kBpeg};

// Splits at every comma and keeps empty items: "3,,7" gives three, and an empty text gives one
// empty item, which both parsers then refuse. The items point into `text`, which must outlive
// them.
std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    items.push_back(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) return items;
    from = comma + 1;
  }
}

// A team number 1..28 in plain digits, or 0.
int TeamNumber(std::string_view text) {
  // Two characters at most keep the number below 100, so it cannot overflow; "07" is still team 7,
  // while "007" is refused.
  if (text.empty() || text.size() > 2) return 0;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= layout::kTeamCount ? number : 0;
}

// "team 3", "teams 3 and 7", "teams 1 to 4, 9 and 12", "every team"; empty
// for none. Three or more teams in a row are one range.
std::string TeamsWords(const ValuesChoice& choice) {
  std::vector<std::string> runs;
  int count = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (!choice.HasTeam(t)) continue;
    int last = t;
    while (last < layout::kTeamCount && choice.HasTeam(last + 1)) ++last;
    count += last - t + 1;
    // A pair is listed singly: teams 1 to 4 and 9 give the runs "1 to 4" and "9", but teams 3 and
    // 4 give "3" and "4".
    if (last - t >= 2) {
      runs.push_back(std::to_string(t) + " to " + std::to_string(last));
    } else {
      for (int s = t; s <= last; ++s) runs.push_back(std::to_string(s));
    }
    t = last;
  }
  if (count == layout::kTeamCount) return "every team";
  if (runs.empty()) return {};
  // Chosen by the count of teams, not of runs, since "1 to 4" is one run but needs the plural.
  std::string words = count == 1 ? "team " : "teams ";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i != 0) words += i + 1 == runs.size() ? " and " : ", ";
    words += runs[i];
  }
  return words;
}

}  // namespace

std::string_view ValuesPartName(ValuesPart part) {
  return kPartNames[static_cast<std::size_t>(part)];
}

ValuesChoice EveryValue() {
  ValuesChoice choice;
  choice.teams.fill(true);
  choice.parts.fill(true);
  return choice;
}

CoreResult<std::array<bool, layout::kTeamCount>> ParseTeamList(std::string_view text) {
  std::array<bool, layout::kTeamCount> teams{};
  for (const std::string_view item : Items(text)) {
    const std::size_t dash = item.find('-');
    const int first = TeamNumber(item.substr(0, dash));
    // A single number is a range of one. Only the first dash splits, so in "3-5-7" the end is
    // "5-7", which is no team number.
    const int last = dash == std::string_view::npos ? first : TeamNumber(item.substr(dash + 1));
    // An end that is no team number is 0 and so below any valid start; this one test refuses it
    // along with a reversed range such as "9-7".
    if (first == 0 || last < first) {
      CoreError error{.problem = values_problem::kBadTeamList};
      error.text = std::string(item);
      error.expected_text = std::string(text);
      return error;
    }
    // Repeated or overlapping items only set the same flag again; "7-9" sets indexes 6 to 8.
    for (int t = first; t <= last; ++t) teams[static_cast<std::size_t>(t - 1)] = true;
  }
  return teams;
}

CoreResult<std::array<bool, kValuesPartCount>> ParsePartList(std::string_view text) {
  std::array<bool, kValuesPartCount> parts{};
  for (const std::string_view item : Items(text)) {
    bool known = false;
    for (std::size_t p = 0; p < kPartNames.size(); ++p) {
      // The match is exact, so a capital letter or a blank after a comma makes the item unknown.
      if (item == kPartNames[p]) parts[p] = known = true;
    }
    if (!known) {
      CoreError error{.problem = values_problem::kBadPartList};
      error.text = std::string(item);
      for (const std::string_view name : kPartNames) {
        error.expected_text += (error.expected_text.empty() ? "" : ", ") + std::string(name);
      }
      return error;
    }
  }
  return parts;
}

// Looks at the parts alone, so a part is reported even if no team is chosen.
std::vector<CoreError> PartsNotInFile(const ValuesChoice& choice,
                                      const std::vector<std::string_view>& sections) {
  std::vector<CoreError> missing;
  for (std::size_t p = 0; p < kValuesPartCount; ++p) {
    if (!choice.parts[p] ||
        std::find(sections.begin(), sections.end(), kPartSections[p]) != sections.end()) {
      continue;
    }
    CoreError error{.problem = values_problem::kPartNotInFile,
                    .where = {.section = std::string(kPartSections[p])}};
    error.text = std::string(kPartNames[p]);
    missing.push_back(std::move(error));
  }
  return missing;
}

EditorModel TakeValues(const EditorModel& current, const EditorModel& imported,
                       const ValuesChoice& choice) {
  // Starting from a copy leaves whatever is not chosen as it was, and neither argument is changed.
  EditorModel model = current;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (!choice.HasTeam(t)) continue;
    Team& team = model.team(t);
    const Team& from = imported.team(t);
    if (choice.Has(ValuesPart::kNames)) team.name = from.name;
    if (choice.Has(ValuesPart::kFranchise)) team.franchise = from.franchise;
    if (choice.Has(ValuesPart::kSkills)) {
      // Copies the whole range, including skills 1 and 7, which the file does not carry; those
      // come out as `imported` holds them.
      for (int s = 1; s <= layout::kSkillCount; ++s) team.skill(s) = from.skill(s);
    }
    if (choice.Has(ValuesPart::kColours)) {
      for (int kit = 0; kit < layout::kKitCount; ++kit) {
        for (int e = 1; e <= layout::kEndpointCount; ++e) team.colour(kit, e) = from.colour(kit, e);
      }
    }
    if (choice.Has(ValuesPart::kComments)) {
      for (int c = 1; c <= layout::kCommentCount; ++c) team.comment(c) = from.comment(c);
    }
    if (choice.Has(ValuesPart::kRoster)) {
      for (int p = 1; p <= layout::kPlayersPerTeam; ++p) team.player(p) = from.player(p);
    }
  }
  // Paths belong to slots, not teams, so they are taken outside the team loop, even with no team
  // chosen.
  if (choice.Has(ValuesPart::kPictures)) {
    for (int s = 0; s <= layout::kSlotCount; ++s) model.slot_file(s) = imported.slot_file(s);
  }
  return model;
}

// Needs the same choice as TakeValues, or the notes would not fit the values taken.
void KeepNotesTaken(ImportedValues& imported, const ValuesChoice& choice) {
  std::vector<CoreError>& left_out = imported.players_left_out;
  left_out.erase(std::remove_if(left_out.begin(), left_out.end(),
                                [&](const CoreError& note) {
                                  return !choice.Has(ValuesPart::kRoster) ||
                                         !choice.HasTeam(note.where.team);
                                }),
                 left_out.end());
  if (!choice.Has(ValuesPart::kPictures)) imported.cleared_pictures.clear();
}

std::string DescribeValuesChoice(const ValuesChoice& choice) {
  std::string parts;
  for (int p = 0; p < kValuesPartCount; ++p) {
    const auto part = static_cast<ValuesPart>(p);
    if (part == ValuesPart::kPictures || !choice.Has(part)) continue;
    parts += (parts.empty() ? "" : ", ") + std::string(ValuesPartName(part));
  }
  const std::string teams = TeamsWords(choice);
  // Teams without parts, or parts without teams, take nothing and so are not mentioned; team 5
  // with skills and pictures gives "team 5: skills; picture paths".
  std::string words = parts.empty() || teams.empty() ? std::string() : teams + ": " + parts;
  if (choice.Has(ValuesPart::kPictures))
    words += (words.empty() ? "" : "; ") + std::string("picture paths");
  return words;
}

}  // namespace rinkedit
