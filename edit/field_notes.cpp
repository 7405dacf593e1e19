/*
 * Puts typed text through its store rule and words the difference, storing nothing itself.
 * StatFieldNote instead gets the stored number from its caller and reads the player's stats, so it
 * is called after the store.
 */
#include "edit/field_notes.h"

#include "edit/typed_text.h"
#include "rom/league_rules.h"
#include "rom/store_rules.h"

namespace rinkedit {

std::string TeamNameNote(std::string_view typed) {
  return TextNote("team name", typed, StoredTeamName(typed));
}

std::string FranchiseNote(std::string_view typed) {
  return TextNote("franchise", typed, StoredFranchise(typed));
}

std::string CommentNote(int comment, std::string_view typed) {
  return TextNote("comment " + std::to_string(comment), typed, StoredComment(typed));
}

std::string PlayerNameNote(std::string_view typed) {
  return TextNote("player name", typed, StoredPlayerName(typed));
}

std::string StatFieldNote(const Player& player, int stat, std::string_view typed, int stored) {
  std::string note = TypedNumberNote("stat " + std::to_string(stat), typed, stored);
  if ((stat != 3 && stat != 4) || IsGoalkeeper(player)) return note;
  // The sum is an int and does not wrap: 200 and 100 give 300, which no byte can hold, so stat 5
  // differs and gets a note.
  const std::string sum = NumberNote("stat 5 (stats 3 and 4 added up)",
                                     player.stat(3) + player.stat(4), player.stat(kSkaterSumStat));
  if (sum.empty()) return note;
  return note.empty() ? sum : note + "; " + sum;
}

}  // namespace rinkedit
