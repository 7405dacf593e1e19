#include "values/problem_parts.h"

#include "base/problem_words.h"

namespace rinkedit::values_parts {

std::string Item(const CoreError& error) {
  const Where& where = error.where;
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
      return "[Team names] would hold a name too many, and the file would be refused";
    case ValuesItem::kFranchiseName:
      return "[Franchise names] would hold a name too many, and the file would be refused";
    case ValuesItem::kPlayerName:
      return "its rest would be read as the next player's first stat";
    default:
      return "[BPEG] would hold a path too many, and the file would be refused";
  }
}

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

}  // namespace rinkedit::values_parts
