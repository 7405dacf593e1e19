/*
 * Words the parts of the values problems' messages that depend on an error's details. The
 * kValuesParts table ties a placeholder to each function, which takes the CoreError, picks a
 * phrase by its item, section or text, and returns new text. No state is kept between calls, so
 * their order does not matter; ExportedItem falls back on Item where it has no wording of its own.
 */
#include "values/problem_parts.h"

#include "base/problem_words.h"
#include "values/values_format.h"

namespace rinkedit::values_parts {

std::string Item(const CoreError& error) {
  const Where& where = error.where;
  // Shared by the cases that belong to a team; a picture path belongs to a slot and leaves it
  // unused.
  const std::string of_team = " of team " + std::to_string(where.team);
  switch (where.item) {
    case ValuesItem::kTeamName:
      return "the name" + of_team;
    case ValuesItem::kFranchiseName:
      return "the franchise name" + of_team;
    case ValuesItem::kSkill:
      return "skill " + std::to_string(where.number) + of_team;
    case ValuesItem::kStartColour:
    case ValuesItem::kEndColour:
      // Kit 0 is home and any other number reads as away: an end colour with section 2, kit 1 and
      // team 5 gives "the end colour of section 2 of the away kit of team 5".
      return std::string(where.item == ValuesItem::kEndColour ? "the end" : "the start") +
             " colour of section " + std::to_string(where.number) + " of the " +
             (where.kit == 0 ? "home" : "away") + " kit" + of_team;
    case ValuesItem::kStat:
      return "stat " + std::to_string(where.number) + " of player " + std::to_string(where.player) +
             of_team;
    case ValuesItem::kPlayerName:
      return "the name of player " + std::to_string(where.player) + of_team;
    case ValuesItem::kPicturePath:
      return "the picture path of slot " + std::to_string(where.slot);
    case ValuesItem::kComment:
      return "comment " + std::to_string(where.number) + of_team;
    default:
      return "a value";
  }
}

std::string ExportedItem(const CoreError& error) {
  const Where& where = error.where;
  switch (where.item) {
    case ValuesItem::kFranchiseName:
      return "the franchise name of " + problem_words::TeamLabel(where);
    case ValuesItem::kPlayerName:
      return "the name of player " + std::to_string(where.player) + " of " +
             problem_words::TeamLabel(where);
    default:
      return Item(error);
  }
}

std::string CommaEffect(const CoreError& error) {
  switch (error.where.item) {
    case ValuesItem::kTeamName:
      return "every later name would move one team on, and the last would be skipped with a "
             "warning";
    case ValuesItem::kFranchiseName:
      return "every later franchise name would move one team on, and the last would be skipped "
             "with a warning";
    case ValuesItem::kPlayerName:
      return "its rest would be read as the next player's first stat";
    // Worded for picture paths, so a new kind of text needs a case of its own above.
    default:
      return "every later path would move one slot on, and the last would be skipped with a "
             "warning";
  }
}

// Gives numbers only, without names. The list must hold at least one player, since an empty one
// would give the plural words with no number after them.
std::string NamesAfter(const CoreError& error) {
  const std::vector<Named>& players = error.left_out;
  std::string text = players.size() == 1 ? "the name of player " : "the names of players ";
  for (std::size_t i = 0; i < players.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(players[i].number);
  }
  return text;
}

std::string ListedLeftOut(const CoreError& error) {
  return problem_words::PlayersLeftOut(error.left_out, false);
}

std::string LaterValues(const CoreError& error) {
  const std::string_view section = error.where.section;
  // Both arguments go into one sentence: "skill" and "team" give "every later skill moved one team
  // on".
  const auto moved = [](const char* value, const char* place) {
    return std::string("every later ") + value + " moved one " + place + " on";
  };
  if (section == values_format::kTeamSkills) return moved("skill", "team");
  if (section == values_format::kTeamColours) return moved("colour", "kit section");
  if (section == values_format::kBpeg) return moved("path", "slot");
  if (section == values_format::kTeamComments) return moved("comment", "line");
  // Team names and franchise names both end here, as each has one name per team.
  return moved("name", "team");
}

std::string ListEnd(const CoreError& error) {
  if (error.text.empty()) return "an empty line";
  return "the line \"" + error.text + "\"";
}

}  // namespace rinkedit::values_parts
