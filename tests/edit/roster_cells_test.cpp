// The roster and league tables' columns and cells, as the window's Roster
// table shows them.
#include "edit/roster_cells.h"

#include <gtest/gtest.h>

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

TEST(RosterCellsTest, ColumnsAreCaptionedAsThePlayerPageCaptionsThem) {
  EXPECT_EQ(RosterColumnName(kRosterNameColumn), "Name");
  EXPECT_EQ(RosterColumnName(kRosterPositionColumn), "Position");
  // Stat s sits in column s + 2, so stat 1 is column 3 and stat 7 is column 9. One header serves
  // both kinds of player and carries both captions where they differ.
  EXPECT_EQ(RosterColumnName(3), "Stat 1");
  EXPECT_EQ(RosterColumnName(6), "Stat 4");  // a goalkeeper's too
  EXPECT_EQ(RosterColumnName(8), "Skating / Style");
  EXPECT_EQ(RosterColumnName(9), "Shot / Glove");
  EXPECT_EQ(RosterColumnName(kRosterFirstFlagColumn), "SCR1 / N/S");
  // Columns count from 0, so the count itself is the first number out of range.
  EXPECT_THROW(RosterColumnName(kRosterColumnCount), std::out_of_range);
}

TEST(RosterCellsTest, ASkatersAndAGoalkeepersCellsShowTheirLayoutsValues) {
  Player skater;
  skater.name = std::string("A. SKATER\0X", 11);
  skater.stat(4) = 7;
  skater.stat(7) = 61;
  skater.stat(8) = 150;
  skater.stat(kHandStat) = 1;
  // 0x02 sets the second flag alone, so the first flag column reads 0 and the next reads 1.
  skater.stat(kFlagStat) = 0x02;
  EXPECT_EQ(RosterCellText(skater, kRosterNameColumn), "A. SKATER");
  EXPECT_EQ(RosterCellText(skater, 6), "7");
  EXPECT_EQ(RosterCellText(skater, 9), "77");
  EXPECT_EQ(RosterCellText(skater, 10), "[150]");
  EXPECT_EQ(RosterCellText(skater, kRosterHandColumn), "Right");
  EXPECT_EQ(RosterCellText(skater, kRosterFirstFlagColumn), "0");
  EXPECT_EQ(RosterCellText(skater, kRosterFirstFlagColumn + 1), "1");
  // Column 7 is stat 5, a skater's sum, which is shown but not typed into; false stands for a
  // skater.
  EXPECT_EQ(RosterCellKind(7, false), RosterCell::kShownNumber);

  // The copy keeps stat 4 at 7, which now reads 07 in the goalkeeper's layout.
  Player goalie = skater;
  goalie.stat(kPositionStat) = kGoalkeeperCode;
  goalie.stat(kStyleStat) = 0;
  EXPECT_EQ(RosterCellText(goalie, 6), "07");
  EXPECT_EQ(RosterCellText(goalie, 8), "Sprawl");
  EXPECT_EQ(RosterCellText(goalie, kRosterPositionColumn), "5 - Goalkeeper");
  EXPECT_EQ(RosterCellKind(kRosterFirstFlagColumn + 1, true), RosterCell::kFixedFlag);
}

}  // namespace
}  // namespace rinkedit
