#include <gtest/gtest.h>

#include <stdexcept>

#include "rom/editor_model.h"

namespace rinkedit {
namespace {

TEST(EditorModel, NumbersFromOneAndChecksThem) {
  EditorModel model;
  EXPECT_EQ(model.slot(1).label, "menu arena background");
  model.team(28).player(32).stat(15) = 7;
  model.team(1).colour(kAwayKit, 8) = 0x123456;
  model.slot_file(0) = "x";
  EXPECT_EQ(model.team(28).player(32).stat(15), 7);
  EXPECT_THROW(model.team(29), std::out_of_range);
  EXPECT_THROW(model.team(1).player(0), std::out_of_range);
  EXPECT_THROW(model.team(1).colour(2, 1), std::out_of_range);
  EXPECT_THROW(model.slot(0), std::out_of_range);
  EditorModel other = model;
  EXPECT_EQ(other, model);
  other.team(3).comment(4) = "x";
  EXPECT_NE(other, model);
}

}  // namespace
}  // namespace rinkedit
