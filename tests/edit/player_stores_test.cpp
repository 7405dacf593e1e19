// The player page's stores: entries by what the list shows, the flag byte,
// and a skater's stat 5 that follows stats 3 and 4 in one step.
#include "edit/player_stores.h"

#include <gtest/gtest.h>

#include "edit/edit_history.h"

namespace rinkedit {
namespace {

class PlayerStoresTest : public ::testing::Test {
 protected:
  PlayerStoresTest() {
    model_.team(1).player(1).name = "A. SKATER";
    model_.team(1).player(32).stat(kPositionStat) = kGoalkeeperCode;
    model_.team(1).player(1).stat(kFlagStat) = 0x80;
    history_.Reset(model_);
  }
  const Player& Skater() const { return model_.team(1).player(1); }

  EditorModel model_;
  EditHistory history_{model_};
};

TEST_F(PlayerStoresTest, AnEntryStoresTheByteItsListGivesIt) {
  EXPECT_TRUE(StoreListEntry(history_, 1, 1, 7, 61));
  EXPECT_EQ(Skater().stat(7), 61);
  EXPECT_EQ(history_.UndoName(), "team 1 player 1 shot");
  // Player 1 may not be a goalkeeper: the list has codes 0 to 4 only.
  EXPECT_FALSE(StoreListEntry(history_, 1, 1, kPositionStat, 5));
  EXPECT_TRUE(StoreListEntry(history_, 1, 1, kPositionStat, 3));
  EXPECT_EQ(Skater().stat(kPositionStat), 3);
  EXPECT_FALSE(StoreListEntry(history_, 1, 1, kHandStat, 2));
}

TEST_F(PlayerStoresTest, TheBoxesMakeTheFlagByteAndClearBit128) {
  FlagBoxes boxes{};
  boxes[0] = boxes[6] = true;
  EXPECT_TRUE(StoreFlags(history_, 1, 1, boxes));
  EXPECT_EQ(Skater().stat(kFlagStat), 0x41);
}

TEST_F(PlayerStoresTest, ASkatersStatFiveFollowsStatsThreeAndFourInOneStep) {
  EXPECT_TRUE(StoreStatByte(history_, 1, 1, 3, 200));
  EXPECT_TRUE(StoreStatByte(history_, 1, 1, 4, 100));
  EXPECT_EQ(Skater().stat(kSkaterSumStat), 255);  // clamped to a byte
  EXPECT_EQ(history_.size(), 2u);
  EXPECT_EQ(history_.UndoName(), "team 1 player 1 stat 4");
  history_.Undo();
  EXPECT_EQ(Skater().stat(4), 0);
  EXPECT_EQ(Skater().stat(kSkaterSumStat), 200);
  // A goalkeeper's stat 5 is a number of its own.
  EXPECT_TRUE(StoreStatByte(history_, 1, 32, 3, 9));
  EXPECT_EQ(model_.team(1).player(32).stat(kSkaterSumStat), 0);
}

}  // namespace
}  // namespace rinkedit
