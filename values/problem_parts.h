// The placeholders that values/'s problems word themselves, from the values
// file's vocabulary: {item} "stat 4 of player 1 of team 2", {comma effect}
// what an import makes of a comma. Every kind of values/ names kValuesParts.
#pragma once

#include <string>

#include "base/core_error.h"

namespace rinkedit {

// Which value of a values file a problem is about: Where::item.
struct ValuesItem {
  enum : int {
    kNone,
    kTeamName,       // where.team
    kFranchiseName,  // where.team
    kSkill,          // where.team, where.number: the skill
    kStartColour,    // where.team, where.kit, where.number: the section
    kEndColour,      // where.team, where.kit, where.number: the section
    kStat,           // where.team, where.player, where.number: the stat
    kPlayerName,     // where.team, where.player
    kPicturePath,    // where.slot
    kComment,        // where.team, where.number: the comment
  };
};

namespace values_parts {

std::string Item(const CoreError& error);  // where.item: "stat 4 of player 1 of team 2"
// where.item as an export names a text's owner, with the team's name:
// "the name of player 5 of team 3 (X)".
std::string ExportedItem(const CoreError& error);
std::string CommaEffect(const CoreError& error);  // what an import does with a comma in it
std::string NamesAfter(const CoreError& error);   // "the names of players 4, 6": left_out
// "2 players: 33 Z, 34 Y": left_out, every player listed, named or not.
std::string ListedLeftOut(const CoreError& error);
// What a line added inside where.section does to the values after it: "every
// later name moved one team on".
std::string LaterValues(const CoreError& error);
// The item in `text` that ended a team's player lines: "an empty line", or
// "the line \"Team 5b\"".
std::string ListEnd(const CoreError& error);

}  // namespace values_parts

inline constexpr ProblemPart kValuesParts[] = {
    {"item", values_parts::Item},
    {"exported item", values_parts::ExportedItem},
    {"comma effect", values_parts::CommaEffect},
    {"names after", values_parts::NamesAfter},
    {"left out:listed", values_parts::ListedLeftOut},
    {"later values", values_parts::LaterValues},
    {"list end", values_parts::ListEnd},
};

}  // namespace rinkedit
