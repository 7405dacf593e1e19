// The columns of the Roster and League tables and how a cell shows a player's
// value, for any front end: the name, the position, the hand, stats 1 to 10
// and the seven flags, captioned as the player page captions them ("Skating /
// Style" where the goalkeeper layout calls a column otherwise). A goalkeeper's
// row shows its goalkeeper values (stat 4 in two digits, stat 6 as the style);
// a skater's stat 5 is the sum of stats 3 and 4, shown only. A stored byte that
// a list has no entry for shows as "[150]".
#pragma once

#include <string>

#include "rom/editor_model.h"

namespace rinkedit {

inline constexpr int kRosterColumnCount = 20;
inline constexpr int kRosterNameColumn = 0;
inline constexpr int kRosterPositionColumn = 1;
inline constexpr int kRosterHandColumn = 2;
inline constexpr int kRosterFirstFlagColumn = 13;

// What a cell holds, which decides how it is shown and edited.
enum class RosterCell {
  kName,
  kNumber,
  kShownNumber,
  kPosition,
  kHand,
  kRating,
  kStyle,
  kFlag,
  kFixedFlag
};

// The stat a column shows (1..14; 0 for the name), and its header text.
int RosterColumnStat(int column);
std::string RosterColumnName(int column);

// The League table's columns: the team's number, then the Roster table's.
inline constexpr int kLeagueTeamColumn = 0;
inline constexpr int kLeagueColumnCount = kRosterColumnCount + 1;
std::string LeagueColumnName(int column);
RosterCell RosterCellKind(int column, bool goalkeeper);

// How the cell of `column` shows `player` (named): "77", "07", "Center"… a
// flag as "1" or "0".
std::string RosterCellText(const Player& player, int column);

}  // namespace rinkedit
