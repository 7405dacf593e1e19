// Typing into the Roster and League tables' cells: each kind reads its text
// as the Roster table does, refuses what it cannot store with the player, the
// column and the value, and stores as the player page stores.
#include "edit/roster_edit.h"

#include <gtest/gtest.h>

#include "edit/roster_cells.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

constexpr int kStat1 = 3, kStat3 = 5, kShot = 9, kFirstFlag = kRosterFirstFlagColumn;

class RosterEditTest : public ::testing::Test {
 protected:
  RosterEditTest() {
    Team& team = model_.team(2);
    team.player(1).name = "A. SKATER";
    team.player(1).stat(kSkaterSumStat) = 40;
    team.player(32).name = "G. KEEPER";
    team.player(32).stat(kPositionStat) = kGoalkeeperCode;
    history_.Reset(model_);
  }
  const Player& Skater() const { return model_.team(2).player(1); }

  EditorModel model_;
  EditHistory history_{model_};
};

TEST_F(RosterEditTest, EachKindReadsItsTextOrSaysWhyNot) {
  const Player& skater = Skater();
  struct Case {
    int column;
    const char* text;
    int value;           // -1: refused
    const char* reason;  // the refusal's reason
  };
  const Case cases[] = {
      {kStat1, " 300 ", 254, ""},
      {kStat1, "12.5", 12, ""},
      {kStat1, "12kg", -1, "not a number"},
      {kStat1, "", -1, "not a number"},
      {kShot, "77", 61, ""},
      {kShot, "30", -1, "not a rating the list offers (40 to 99)"},
      {kShot, "[150]", -1, "a value no entry of the list shows can only stay where it is"},
      {kRosterPositionColumn, "right wing", -1,
       "not a position (\"0 - Center\" to \"5 - Goalkeeper\")"},
      {kRosterPositionColumn, "1 - right wing", 1, ""},
      {kRosterPositionColumn, "3", 3, ""},
      {kRosterHandColumn, "LEFT", 0, ""},
      {kRosterHandColumn, "L", -1, "not a hand (Left or Right)"},
      {kFirstFlag, "1", 1, ""},
      {kFirstFlag, "yes", -1, "not a flag (1 or 0)"},
  };
  for (const Case& c : cases) {
    const Result<int> read = ReadRosterCell(skater, c.column, c.text);
    if (c.value < 0) {
      ASSERT_FALSE(read.ok()) << c.text;
      EXPECT_EQ(read.error().message, c.reason) << c.text;
    } else {
      ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().message;
      EXPECT_EQ(*read, c.value) << c.text;
    }
  }
}

// A copy made by this editor carries stored bytes: list cells read them back
// as they are, whichever entry shows them; numbers and flags read as ever.
TEST_F(RosterEditTest, TheExactFormCopiesAndReadsStoredBytes) {
  Player skater = Skater();
  skater.stat(7) = 2;  // one of the two entries that show 41
  EXPECT_EQ(RosterCellCopyText(skater, kShot, CellForm::kExact), "2");
  EXPECT_EQ(RosterCellCopyText(skater, kShot, CellForm::kShown), "41");
  EXPECT_EQ(ReadRosterCell(skater, kShot, "1", CellForm::kExact).value(), 1);
  EXPECT_EQ(ReadRosterCell(skater, kShot, "256", CellForm::kExact).error().message,
            "not a stored value (0 to 255)");
  EXPECT_EQ(ReadRosterCell(skater, kStat1, "300", CellForm::kExact).value(), 254);
  EXPECT_EQ(RosterCellCopyText(Player{}, kShot, CellForm::kExact), "");  // an unnamed slot
}

TEST_F(RosterEditTest, AStoredCellIsOneStepAndARefusedOneChangesNothing) {
  ASSERT_TRUE(StoreRosterCellText(history_, 2, 1, kStat3, "20").value());
  EXPECT_EQ(Skater().stat(kSkaterSumStat), 20);  // the skater's sum follows
  EXPECT_EQ(history_.UndoName(), "team 2 player 1 stat 3");
  EXPECT_FALSE(StoreRosterCellText(history_, 2, 1, kStat3, "20").value());  // as shown

  const Result<bool> refused = StoreRosterCellText(history_, 2, 1, kShot, "abc");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message,
            "Player 1, column \"Shot / Glove\": \"abc\" was not stored: not a rating the list "
            "offers (40 to 99); the cell keeps 40.");
  EXPECT_EQ(history_.size(), 1u);

  ASSERT_TRUE(
      StoreRosterCellText(history_, 2, 1, kRosterNameColumn, "a very long name indeed").value());
  EXPECT_EQ(Skater().name, "A VERY LONG NAM");
  EXPECT_EQ(RosterCellNote(2, 1, kRosterNameColumn, "a very long name indeed", 0),
            "team 2 player 1, Name cut to 15 characters and upper-cased: A VERY LONG NAM");
  ASSERT_TRUE(StoreRosterCellText(history_, 2, 1, kStat1, "300").value());
  EXPECT_EQ(RosterCellNote(2, 1, kStat1, "300", 254), "team 2 player 1, Stat 1 clamped to 254");
  EXPECT_EQ(RosterCellNote(2, 1, kStat1, " 254 ", 254), "");
  EXPECT_EQ(RosterCellNote(2, 1, kShot, "77", 61), "");
}

TEST_F(RosterEditTest, CellsThePageShowsOnlyAreNotStored) {
  EXPECT_FALSE(StoreRosterCellText(history_, 2, 1, kStat1 + 4, "9").ok());  // a skater's stat 5
  EXPECT_FALSE(StoreRosterCellText(history_, 2, 32, kFirstFlag + 3, "1").ok());
  EXPECT_FALSE(StoreRosterFlag(history_, 2, 32, kFirstFlag + 3, true));
  EXPECT_TRUE(StoreRosterFlag(history_, 2, 32, kFirstFlag, true));
}

}  // namespace
}  // namespace rinkedit
