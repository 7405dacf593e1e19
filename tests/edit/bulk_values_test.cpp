// Change values… without a front end: only number and rating cells change,
// the dialog's words say how ratings read and what a change does, and the
// change is one step.
#include "edit/bulk_values.h"

#include <gtest/gtest.h>

#include "edit/edit_history.h"
#include "edit/roster_cells.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

constexpr int kStat1 = 3, kStat3 = 5, kShot = 9;

class BulkValuesTest : public ::testing::Test {
 protected:
  BulkValuesTest() {
    Player& skater = model_.team(2).player(1);
    skater.name = "A. SKATER";
    skater.stat(1) = 100;
    skater.stat(7) = 50;  // a rating entry
    model_.team(2).player(2).name = "B. SKATER";
    model_.team(2).player(2).stat(7) = 146;  // a byte no entry reads
    history_.Reset(model_);
  }

  EditorModel model_;
  EditHistory history_{model_};
};

TEST_F(BulkValuesTest, OnlyNumberAndRatingCellsChangeAndTheWordsSaySo) {
  const std::vector<ValueCell> values = ChangeableCells(model_, {{2, 1, kRosterNameColumn},
                                                                 {2, 1, kRosterPositionColumn},
                                                                 {2, 1, kStat1},
                                                                 {2, 1, kStat1 + 4},
                                                                 {2, 1, kShot},
                                                                 {2, 2, kShot},
                                                                 {2, 1, kRosterFirstFlagColumn}});
  ASSERT_EQ(values.size(), 3u);  // not the name, the position, a skater's stat 5 nor a flag
  EXPECT_EQ(BulkReadingNote(model_, values),
            "Ratings change as their cells show them (40 to 99): each takes the entry that reads "
            "the result, or the nearest within the list. 1 rating whose byte no entry reads "
            "keeps it unless set.");
  EXPECT_EQ(BulkReadingNote(model_, {values[0]}), "");

  const BulkChange add{.operation = BulkOperation::kAdd, .amount = 5};
  const BulkChangePreview preview = PreviewBulkChange(model_, values, add);
  EXPECT_EQ(preview.altered, 2);  // the unlisted byte keeps it under add
  EXPECT_EQ(DescribeBulkPreview(preview.altered, 3, preview.first),
            "2 of the 3 selected values change, the first: team 2 player 1 Stat 1: 100 -> 105");
  EXPECT_EQ(DescribeBulkPreview(0, 3, ""), "0 of the 3 selected values change");

  ASSERT_TRUE(ApplyBulkChange(history_, values, add));
  EXPECT_EQ(model_.team(2).player(1).stat(1), 105);
  EXPECT_EQ(RatingShown(model_.team(2).player(1).stat(7)), RatingShown(50) + 5);
  EXPECT_EQ(model_.team(2).player(2).stat(7), 146);
  EXPECT_EQ(history_.size(), 1u);
  EXPECT_EQ(history_.UndoName(), "change 2 values");
  EXPECT_FALSE(ApplyBulkChange(history_, values, {.operation = BulkOperation::kAdd, .amount = 0}));
  EXPECT_EQ(history_.size(), 1u);
}

// A skater's stat 3 stores stat 5 as the sum of stats 3 and 4 in the same step.
TEST_F(BulkValuesTest, ASkatersSumFollowsInTheSameStep) {
  ASSERT_TRUE(ApplyBulkChange(history_, {{2, 1, kStat3}},
                              {.operation = BulkOperation::kSet, .amount = 30}));
  const Player& skater = model_.team(2).player(1);
  EXPECT_EQ(skater.stat(kSkaterSumStat), skater.stat(3) + skater.stat(4));
  EXPECT_EQ(history_.size(), 1u);
}

}  // namespace
}  // namespace rinkedit
