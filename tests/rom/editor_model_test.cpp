#include <gtest/gtest.h>

#include <array>

#include <stdexcept>

#include "rom/editor_model.h"

namespace rinkedit {
namespace {

TEST(EditorModel, NumbersFromOneAndChecksThem) {
  EditorModel model;
  EXPECT_EQ(model.slot(1).label, "menu arena background");
  // Stat n is byte n of the player's roster record, counted from 1.
  Player& player = model.team(28).player(32);
  const std::array<std::uint8_t, layout::kStatCount> record = {1, 2,  3,  4,  5,  6,  7, 8,
                                                               9, 10, 11, 12, 13, 14, 15};
  player.set_stats(record);
  EXPECT_EQ(player.stat(1), 1);
  EXPECT_EQ(player.stat(15), 15);
  // Endpoint 8 of the home kit and endpoint 1 of the away kit are neighbours, not one value.
  model.team(1).colour(kHomeKit, 8) = 0x123456;
  EXPECT_EQ(model.team(1).colour(kAwayKit, 1), 0u);
  EXPECT_EQ(model.team(2).colour(kHomeKit, 8), 0u);
  EXPECT_THROW(model.team(29), std::out_of_range);
  EXPECT_THROW(model.team(0), std::out_of_range);
  EXPECT_THROW(model.team(1).player(0), std::out_of_range);
  EXPECT_THROW(model.team(1).player(33), std::out_of_range);
  EXPECT_THROW(player.stat(16), std::out_of_range);
  EXPECT_THROW(model.team(1).colour(2, 1), std::out_of_range);
  EXPECT_THROW(model.team(1).colour(kHomeKit, 9), std::out_of_range);
  EXPECT_THROW(model.slot(0), std::out_of_range);
  EXPECT_THROW(model.slot(91), std::out_of_range);
  EXPECT_NO_THROW(model.slot_file(0));  // belongs to no slot, but the values file carries it
  EXPECT_THROW(model.slot_file(91), std::out_of_range);
  EditorModel other = model;
  EXPECT_EQ(other, model);
  other.team(3).comment(4) = "x";
  EXPECT_NE(other, model);
}

}  // namespace
}  // namespace rinkedit
