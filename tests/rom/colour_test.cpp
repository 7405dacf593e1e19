/*
 * Pins how a 16-bit colour word expands: its top five bits fill the low byte, the next five the
 * high byte, the last six the middle.
 */
#include <gtest/gtest.h>

#include <utility>

#include "rom/colour.h"

namespace rinkedit {
namespace {

TEST(ColourWordToRgb, WorkedValues) {
  const std::pair<ColourWord, Rgb> cases[] = {
      {0x0000, 0x000000}, {0xF800, 0x0000F8}, {0x07C0, 0xF80000},
      {0x003F, 0x00FC00}, {0xFFFF, 0xF8FCF8},
  };
  for (const auto& [word, rgb] : cases) EXPECT_EQ(ColourWordToRgb(word), rgb) << word;
}

}  // namespace
}  // namespace rinkedit
