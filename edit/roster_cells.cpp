/*
 * Describes the columns of the roster table: the stat behind each, its header, its kind of cell
 * and its text for a player. RosterColumnStat ties a column to a stat byte and the rest build on
 * it; whether the player is a goalkeeper then changes captions, kinds and text, but not the
 * column's stat. The league table is the same set moved right by one column for the team.
 */
#include "edit/roster_cells.h"

#include <stdexcept>

#include "edit/player_view.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

constexpr int kFirstNumberColumn = 3;  // stat 1
// With ten stats and seven flags, columns 3 to 12 are stats 1 to 10 and columns 13 to 19 the
// flags. The asserts stop the build if a constant moves without the others, as the arithmetic
// below relies on this layout.
static_assert(kRosterFirstFlagColumn - kFirstNumberColumn == kLastRatingStat);
static_assert(kRosterFirstFlagColumn + kFlagBits == kRosterColumnCount);

std::string Caption(int column, bool goalkeeper) {
  if (column == kRosterNameColumn) return "Name";
  // The flag columns share one stat, so their captions come from the bit and not from StatCaption.
  if (column >= kRosterFirstFlagColumn)
    return std::string(FlagName(column - kRosterFirstFlagColumn, goalkeeper));
  return std::string(StatCaption(RosterColumnStat(column), goalkeeper));
}

std::string Number(int value, bool two_digits) {
  std::string number = std::to_string(value);
  if (two_digits && value < 10) number.insert(0, 1, '0');
  return number;
}

}  // namespace

int RosterColumnStat(int column) {
  if (column < 0 || column >= kRosterColumnCount) throw std::out_of_range("roster column");
  if (column == kRosterPositionColumn) return kPositionStat;
  if (column == kRosterHandColumn) return kHandStat;
  // Must come before the number test, which flag columns would pass too. The name column falls
  // through to 0, meaning no stat.
  if (column >= kRosterFirstFlagColumn) return kFlagStat;
  if (column >= kFirstNumberColumn) return column - kFirstNumberColumn + 1;
  return 0;
}

std::string RosterColumnName(int column) {
  const std::string skater = Caption(column, false);
  const std::string goalkeeper = Caption(column, true);
  // The goalkeeper's stats 3 to 5 keep their numbers in the header.
  const int stat = RosterColumnStat(column);
  // One header serves both layouts, so differing captions are joined, as in "SCR1 / N/S" for the
  // first flag.
  if (goalkeeper == skater || (stat >= 1 && stat <= kSkaterSumStat)) return skater;
  return skater + " / " + goalkeeper;
}

std::string LeagueColumnName(int column) {
  return column == kLeagueTeamColumn ? "Team" : RosterColumnName(column - 1);
}

RosterCell RosterCellKind(int column, bool goalkeeper) {
  if (column == kRosterNameColumn) return RosterCell::kName;
  if (column == kRosterPositionColumn) return RosterCell::kPosition;
  if (column == kRosterHandColumn) return RosterCell::kHand;
  if (column >= kRosterFirstFlagColumn) {
    // The goalkeeper layout leaves only the first box enabled.
    return goalkeeper && column > kRosterFirstFlagColumn ? RosterCell::kFixedFlag
                                                         : RosterCell::kFlag;
  }
  const int stat = RosterColumnStat(column);
  // Name, position, hand and flags have returned above, so only stats 1 to 10 get here.
  if (stat <= kSkaterSumStat) {
    return stat == kSkaterSumStat && !goalkeeper ? RosterCell::kShownNumber : RosterCell::kNumber;
  }
  if (stat == kStyleStat && goalkeeper) return RosterCell::kStyle;
  return RosterCell::kRating;
}

std::string RosterCellText(const Player& player, int column) {
  const bool goalkeeper = IsGoalkeeper(player);
  const RosterCell kind = RosterCellKind(column, goalkeeper);
  // Has to return before the stat is read, because the name column's stat is 0.
  if (kind == RosterCell::kName) return player.name.substr(0, player.name.find('\0'));
  const int value = player.stat(RosterColumnStat(column));
  switch (kind) {
    case RosterCell::kNumber:
    case RosterCell::kShownNumber:
      // A goalkeeper's stat 4 of 7 reads "07", as on the player page.
      return Number(value, goalkeeper && RosterColumnStat(column) == 4);
    case RosterCell::kPosition:
      return PositionName(value).empty() ? UnlistedText(value) : std::string(PositionName(value));
    case RosterCell::kHand:
      return value < 2 ? std::string(kHandNames[static_cast<std::size_t>(value)])
                       : UnlistedText(value);
    case RosterCell::kStyle:
      return value < 2 ? std::string(kStyleNames[static_cast<std::size_t>(value)])
                       : UnlistedText(value);
    case RosterCell::kRating:
      // Bytes past the last rating are shown raw in brackets, so they can't be mistaken for a
      // rating.
      return value < kRatingEntries ? std::to_string(RatingShown(value)) : UnlistedText(value);
    case RosterCell::kFlag:
    case RosterCell::kFixedFlag:
      // Each flag column tests its own bit: a byte of 5 (binary 101) gives "1" in the first and
      // third flag columns and "0" in the others.
      return (value >> (column - kRosterFirstFlagColumn)) & 1 ? "1" : "0";
    case RosterCell::kName:
      break;
  }
  return {};
}

}  // namespace rinkedit
