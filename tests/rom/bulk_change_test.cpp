// Bulk changes: set, add and scale, rounded half to even and kept in limits.
#include "rom/bulk_change.h"

#include <gtest/gtest.h>

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

TEST(BulkChangeTest, SetAddAndScaleRoundHalfToEvenWithinTheLimits) {
  using enum BulkOperation;
  struct Case {
    int value;
    BulkChange change;
    // The highest value allowed, itself included; the lowest is 0 in each case.
    int most;
    int expected;
  };
  // Halves go to the even neighbour: 5 scaled to 50 percent is 2.5 and gives 2, while 7 gives 3.5
  // and so 4. Results outside the limits stop at them, so 10 less 15 is 0 and 250 plus 10 under a
  // limit of 254 is 254.
  const Case cases[] = {
      {10, {kSet, 42}, 255, 42},   {10, {kSet, 300}, 254, 254},  {10, {kSet, -3}, 255, 0},
      {10, {kAdd, 5}, 255, 15},    {10, {kAdd, -15}, 255, 0},    {250, {kAdd, 10}, 254, 254},
      {90, {kAdd, 20}, 99, 99},    {10, {kScale, 150}, 255, 15}, {5, {kScale, 50}, 255, 2},
      {7, {kScale, 50}, 255, 4},   {3, {kScale, 50}, 255, 2},    {200, {kScale, 200}, 255, 255},
      {10, {kScale, -50}, 255, 0}, {1, {kScale, 150}, 255, 2},   {0, {kScale, 1000}, 255, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " op " << static_cast<int>(c.change.operation)
                                      << " " << c.change.amount);
    EXPECT_EQ(ChangedValue(c.value, c.change, c.most), c.expected);
  }
}

TEST(BulkChangeTest, RatingsStayWithinTheListsEntries) {
  Player skater;
  Player goalkeeper;
  goalkeeper.stat(kPositionStat) = kGoalkeeperCode;
  // Stat 6 is a rating for a skater but not for a goalkeeper, so the limit depends on the player
  // as well as on the stat.
  EXPECT_EQ(BulkLimit(skater, 6), kRatingEntries - 1);
  EXPECT_EQ(BulkLimit(skater, 10), kRatingEntries - 1);
  EXPECT_EQ(BulkLimit(goalkeeper, 6), 255);  // the style's byte
  EXPECT_EQ(BulkLimit(goalkeeper, 7), kRatingEntries - 1);
  // Stat 1 stops one short of a full byte because 255 there would end the roster.
  EXPECT_EQ(BulkLimit(skater, 1), 254);
  EXPECT_EQ(BulkLimit(skater, 2), 255);
}

}  // namespace
}  // namespace rinkedit
