// The colour page's previews: the thirds of a section and the swatches of the
// current team and kit.
#include <gtest/gtest.h>

#include "tests/ui/window_fixture.h"
#include "ui/colour_page.h"

namespace rinkedit::testing {
namespace {

// Checks the blend against fixed colours, then the page's swatches against the model. The swatch
// test takes its middle colours from GradientThirds itself, so a wrong blend shows only in the
// table of cases here.
TEST(GradientThirdsTest, EachChannelMovesAThirdAndTwoThirdsOfTheWay) {
  struct Case {
    Rgb start, end, third, two_thirds;
  };
  // Thirds round to the nearest whole number, channel by channel: 10 down to 0 passes 6.67 and
  // 3.33, giving 7 and 3, while 0 up to 2 passes 0.67 and 1.33, giving 1 twice.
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

class ColourPageTest : public WindowTest {};

TEST_F(ColourPageTest, SwatchesShowTheKitChosenAndItStaysChosenAcrossTeams) {
  StartOnSample();
  const auto swatch = [this](int section, int step) {
    return window().findChild<Swatch*>(QStringLiteral("lbl_c%1g%2").arg(section).arg(step));
  };
  // A section's end colour lies four places after its start, so section 1 runs from colour 1 to
  // colour 5.
  const auto expect_kit = [&](int team, int kit) {
    for (int s = 1; s <= 4; ++s) {
      const Rgb start = model().team(team).colour(kit, s);
      const Rgb end = model().team(team).colour(kit, s + 4);
      EXPECT_EQ(swatch(s, 1)->colour(), start);
      EXPECT_EQ(swatch(s, 2)->colour(), GradientThirds(start, end).first);
      EXPECT_EQ(swatch(s, 3)->colour(), GradientThirds(start, end).second);
      EXPECT_EQ(swatch(s, 4)->colour(), end);
      EXPECT_EQ(swatch(s, 4)->palette().color(QPalette::Window), ToQColor(end));
    }
  };
  expect_kit(1, kHomeKit);
  Click(window().opt_away);
  expect_kit(1, kAwayKit);
  // The list counts from 0 and teams from 1, so entry 5 is team 6.
  Choose(window().cb1, 5);
  expect_kit(6, kAwayKit);
  Click(window().opt_home);
  expect_kit(6, kHomeKit);
}

}  // namespace
}  // namespace rinkedit::testing
