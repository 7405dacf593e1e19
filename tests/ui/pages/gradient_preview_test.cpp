// What the colour page computes for its previews: the thirds of a section and
// the colours the game will show.
#include <gtest/gtest.h>

#include "ui/pages/gradient_preview.h"

namespace rinkedit::testing {
namespace {

TEST(GradientThirdsTest, EachChannelMovesAThirdAndTwoThirdsOfTheWay) {
  struct Case {
    Rgb start, end, third, two_thirds;
  };
  const Case cases[] = {
      {0x000000, 0xFFFFFF, 0x555555, 0xAAAAAA},  // black to white
      {MakeRgb(10, 0, 0), 0x000000, MakeRgb(7, 0, 0), MakeRgb(3, 0, 0)},
      {0x000000, MakeRgb(0, 2, 0), MakeRgb(0, 1, 0), MakeRgb(0, 1, 0)},
      {0x123456, 0x123456, 0x123456, 0x123456},
      {MakeRgb(255, 0, 90), MakeRgb(0, 255, 0), MakeRgb(170, 85, 60), MakeRgb(85, 170, 30)},
  };
  for (const Case& c : cases) {
    const auto [third, two_thirds] = GradientThirds(c.start, c.end);
    EXPECT_EQ(third, c.third) << std::hex << c.start << " " << c.end;
    EXPECT_EQ(two_thirds, c.two_thirds) << std::hex << c.start << " " << c.end;
  }
}

// The game's words have 5 bits for red and blue and 6 for green, with green's
// lowest bit always set: a strip never shows a picked 255 or a green of 0.
TEST(GameColoursTest, ShowsTheEncodedWordsAsTheLoaderReadsThem) {
  Team team;  // black everywhere, and no words of a loaded ROM
  for (Rgb c : GameColours(team, kHomeKit, 1)) EXPECT_EQ(c, MakeRgb(0, 4, 0));
  team.colour(kAwayKit, 2 + 4) = MakeRgb(255, 0, 0);
  const SectionColours red = GameColours(team, kAwayKit, 2);
  EXPECT_EQ(red.front(), MakeRgb(0, 4, 0));
  EXPECT_GE(RedOf(red.back()), 240);  // level 30 or 31 of 31
  for (std::size_t i = 1; i < red.size(); ++i) {
    EXPECT_GE(RedOf(red[i]), RedOf(red[i - 1])) << i;
    EXPECT_EQ(GreenOf(red[i]), 4) << i;
    EXPECT_EQ(BlueOf(red[i]), 0) << i;
  }
}

// The start and end swatches take the keyboard focus in reading order and open
// the colour dialog on Space or Enter; the inner ones take no focus.

}  // namespace
}  // namespace rinkedit::testing
