#include <gtest/gtest.h>

#include <stdexcept>

#include "data/slot_table.h"

namespace rinkedit {
namespace {

TEST(SlotTable, FixedPlacesThatLookOdd) {
  EXPECT_EQ(Slot(28).start, 430392u);  // team 14's logo, before team 11's
  EXPECT_EQ(Slot(25).start, 431864u);
  EXPECT_EQ(Slot(43).size(), 43084u);  // overlaps slot 44 by four bytes
  EXPECT_EQ(Slot(43).end - Slot(44).start, 4u);
  EXPECT_EQ(SlotCapacity(43), 43080u);
  EXPECT_EQ(SlotCapacity(1), 24632u);
  EXPECT_THROW(Slot(0), std::out_of_range);
  EXPECT_THROW(Slot(91), std::out_of_range);
}

}  // namespace
}  // namespace rinkedit
