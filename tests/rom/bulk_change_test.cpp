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

// A rating changes as its cell shows it: the byte stored is the first entry
// that reads the result (82 + 5 = 87 is byte 78, set to 90 is byte 83, not
// byte 90, which reads 94); a byte already reading the result stays. Numbers
// change as stored.
TEST(BulkChangeTest, RatingsChangeAsTheirCellsShowThemAndNumbersAsStored) {
  using enum BulkOperation;
  Player skater;
  Player goalkeeper;
  goalkeeper.stat(kPositionStat) = kGoalkeeperCode;
  struct Case {
    const Player* player;
    int stat;
    int byte;
    BulkChange change;
    int expected;  // the byte stored
  };
  constexpr int kShot = 7;
  const Case cases[] = {
      {&skater, kShot, 70, {kAdd, 5}, 78},      // 82 -> 87
      {&skater, kShot, 70, {kSet, 90}, 83},     // -> 90
      {&skater, kShot, 78, {kScale, 110}, 93},  // 87 -> 95.7, 96
      {&skater, kShot, 70, {kAdd, 50}, 98},     // within the list: 99
      {&skater, 6, 70, {kSet, 10}, 0},          // 40
      {&skater, kShot, 2, {kSet, 41}, 2},       // reads 41 already, as byte 1 does
      {&skater, kShot, 2, {kScale, 100}, 2},    //
      {&skater, kShot, 146, {kAdd, 5}, 146},    // no entry reads it: nothing to add to
      {&skater, kShot, 146, {kSet, 90}, 83},    //
      {&goalkeeper, kShot, 70, {kAdd, 5}, 78},  // the glove
      {&goalkeeper, 6, 1, {kSet, 300}, 255},    // the style: a byte
      {&skater, 1, 10, {kSet, 300}, 254},       // stat 1 ends a roster at 255
      {&skater, 2, 200, {kScale, 150}, 255},    //
  };
  for (const Case& c : cases) {
    Player player = *c.player;
    player.stat(c.stat) = static_cast<std::uint8_t>(c.byte);
    SCOPED_TRACE(::testing::Message()
                 << "stat " << c.stat << " byte " << c.byte << " op "
                 << static_cast<int>(c.change.operation) << " " << c.change.amount);
    EXPECT_EQ(BulkChanged(player, c.stat, c.change), c.expected);
  }
}

}  // namespace
}  // namespace rinkedit
