// The colour page: the swatches of the team and kit shown, picking kit colours
// with the colour dialog, and the strips of the colours the game will show
// once the ROM is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "rom/ramp_encoder.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/pages/gradient_preview.h"
#include "ui/widgets/game_colour_strip.h"

namespace rinkedit::testing {
namespace {

// Drives the colour page through the window's own widgets and compares what they hold with the
// model. The first fixture covers plain display; ColourPickTest adds lookups for swatches and
// strips and scripts the colour dialog, whose answer has to be set before the click or key that
// opens it. A pick travels from swatch to scripted dialog to model, and comes back as repainted
// swatches and a re-encoded strip. Both fixtures work on the loaded sample, because the expected
// colours are read from the model rather than written out here.
class ColourPageTest : public WindowTest {};

TEST_F(ColourPageTest, SwatchesShowTheKitChosenAndItStaysChosenAcrossTeams) {
  StartOnSample();
  // Swatches are found by object name: section 3, step 4 is lbl_c3g4.
  const auto swatch = [this](int section, int step) {
    return window().findChild<Swatch*>(QStringLiteral("lbl_c%1g%2").arg(section).arg(step));
  };
  const auto expect_kit = [&](int team, int kit) {
    for (int s = 1; s <= 4; ++s) {
      // Section s starts at the kit's colour s and ends at colour s + 4, so section 3 runs from
      // colour 3 to colour 7. The two swatches between them come from GradientThirds, not from the
      // model.
      const Rgb start = model().team(team).colour(kit, s);
      const Rgb end = model().team(team).colour(kit, s + 4);
      EXPECT_EQ(swatch(s, 1)->colour(), start);
      EXPECT_EQ(swatch(s, 2)->colour(), GradientThirds(start, end).first);
      EXPECT_EQ(swatch(s, 3)->colour(), GradientThirds(start, end).second);
      EXPECT_EQ(swatch(s, 4)->colour(), end);
      // Checking the palette too catches a swatch that takes the new value but keeps its old
      // background.
      EXPECT_EQ(swatch(s, 4)->palette().color(QPalette::Window), ToQColor(end));
    }
  };
  expect_kit(1, kHomeKit);
  Click(ui().opt_away);
  expect_kit(1, kAwayKit);
  // The list counts from 0 and teams from 1, so entry 5 is team 6. No kit button is clicked here:
  // the away kit has to survive the change of team.
  Choose(ui().cb1, 5);
  expect_kit(6, kAwayKit);
  Click(ui().opt_home);
  expect_kit(6, kHomeKit);
}

class ColourPickTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  Swatch* SwatchAt(int section, int step) {
    return window().findChild<Swatch*>(QStringLiteral("lbl_c%1g%2").arg(section).arg(step));
  }
  GameColourStrip* Strip(int section) {
    return window().findChild<GameColourStrip*>(QStringLiteral("strip_c%1").arg(section));
  }
  // Every strip shows what the game makes of the current team and kit.
  void ExpectStripsOf(int team, int kit) {
    for (int s = 1; s <= 4; ++s) {
      // A failed ASSERT leaves only this helper, not the calling test, but that is enough to keep
      // a missing strip from being dereferenced below.
      ASSERT_NE(Strip(s), nullptr);
      EXPECT_EQ(Strip(s)->colours(), GameColours(model().team(team), kit, s))
          << "team " << team << " kit " << kit << " section " << s;
    }
  }
};

TEST_F(ColourPickTest, APickChangesOneEndpointOfTheKitShownAndRepaintsItsSection) {
  struct Case {
    int kit;
    int section;
    int step;  // 1 picks endpoint `section`, 4 picks endpoint `section` + 4
    QColor chosen;
  };
  const Case cases[] = {
      {kHomeKit, 1, 1, QColor(255, 0, 0)},
      {kHomeKit, 4, 4, QColor(12, 34, 56)},
      {kAwayKit, 3, 4, QColor(0, 200, 100)},
      {kAwayKit, 2, 1, QColor(255, 255, 255)},
  };
  Show(5, 1);
  for (const Case& c : cases) {
    // The cast gives both branches of the conditional one pointer type, QWidget*.
    Click(c.kit == kAwayKit ? static_cast<QWidget*>(ui().opt_away) : ui().opt_home);
    // Copied anew on each pass because the picks add up in the model. Comparing the whole model
    // with this copy plus one colour shows that nothing else moved.
    const EditorModel before = model();
    const int endpoint = c.step == 1 ? c.section : c.section + 4;
    platform().AnswerColour(c.chosen);
    Click(SwatchAt(c.section, c.step));

    EditorModel expected = before;
    expected.team(5).colour(c.kit, endpoint) = ToRgb(c.chosen);
    EXPECT_EQ(model(), expected) << "kit " << c.kit << " endpoint " << endpoint;
    const Rgb start = model().team(5).colour(c.kit, c.section);
    const Rgb end = model().team(5).colour(c.kit, c.section + 4);
    EXPECT_EQ(SwatchAt(c.section, c.step)->colour(), ToRgb(c.chosen));
    EXPECT_EQ(SwatchAt(c.section, 2)->colour(), GradientThirds(start, end).first);
    EXPECT_EQ(SwatchAt(c.section, 3)->colour(), GradientThirds(start, end).second);
    ExpectStripsOf(5, c.kit);
  }
}

// The sample's ramps, like a shipped league's, are not the encoder's: a strip
// shows the ROM's own words until its section is picked anew.
TEST_F(ColourPickTest, AStripShowsTheRomsOwnWordsUntilItsSectionChanges) {
  // Reads the words from the model at each call, so the same lambda serves before and after the
  // pick. The pointer is dereferenced unchecked, which needs a team that came from a ROM.
  const auto rom_colours = [this](int section) {
    SectionColours colours{};
    const GradientWords& words = *model().team(3).loaded_words(kHomeKit, section);
    for (std::size_t i = 0; i < words.size(); ++i) colours[i] = ColourWordToRgb(words[i]);
    return colours;
  };
  Show(3, 1);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Strip(s)->colours(), rom_colours(s)) << s;

  platform().AnswerColour(QColor(0, 200, 100));
  Click(SwatchAt(2, 4));
  SectionColours encoded{};
  // The picked QColor(0, 200, 100) as an Rgb: blue 100 is 0x64, green 200 is 0xC8, and red 0 sits
  // in the lowest byte. Step 4 of section 2 replaces only the end, so the start still comes from
  // the model.
  const GradientWords words = EncodeGradientSection(model().team(3).colour(kHomeKit, 2), 0x64C800);
  for (std::size_t i = 0; i < words.size(); ++i) encoded[i] = ColourWordToRgb(words[i]);
  EXPECT_EQ(Strip(2)->colours(), encoded);
  // Were the encoder's words equal to the ROM's, the check above would pass even for a strip that
  // never changed.
  EXPECT_NE(encoded, rom_colours(2));
  for (int s : {1, 3, 4}) EXPECT_EQ(Strip(s)->colours(), rom_colours(s)) << s;
}

TEST_F(ColourPickTest, TheDialogOpensOnTheEndpointWithTheClassicColoursAndCancelKeepsIt) {
  Show(2, 1);
  Click(ui().opt_away);
  const EditorModel before = model();
  // An empty answer stands for a cancelled dialog.
  platform().AnswerColour(std::nullopt);
  Click(SwatchAt(3, 4));

  ASSERT_EQ(platform().colour_requests().size(), 1u);
  const auto& request = platform().colour_requests()[0];
  // The end of section 3 is colour 3 + 4 = 7.
  EXPECT_EQ(request.initial, ToQColor(model().team(2).colour(kAwayKit, 7)));
  EXPECT_EQ(request.title, QStringLiteral("Away kit section 3 end colour of ") +
                               QString::fromStdString(model().team(2).name));
  const QColor classic[16] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(request.custom[i], classic[i]) << i;
  EXPECT_EQ(model(), before);
  EXPECT_EQ(SwatchAt(3, 4)->colour(), before.team(2).colour(kAwayKit, 7));
}

TEST_F(ColourPickTest, InnerSwatchesOpenNoDialog) {
  // No dialog answer is set in this test, since neither click may ask for one.
  const EditorModel before = model();
  Click(SwatchAt(1, 2));
  Click(SwatchAt(4, 3));
  EXPECT_TRUE(platform().colour_requests().empty());
  EXPECT_EQ(model(), before);
}

TEST_F(ColourPickTest, StripsFollowTheTeamAndTheKit) {
  ExpectStripsOf(1, kHomeKit);
  Choose(ui().cb1, 8);
  ExpectStripsOf(9, kHomeKit);
  Click(ui().opt_away);
  ExpectStripsOf(9, kAwayKit);
  ClickScrollRight(ui().scl1);
  ExpectStripsOf(10, kAwayKit);
}

TEST_F(ColourPickTest, StartAndEndSwatchesOpenTheDialogFromTheKeyboard) {
  Click(ui().opt_home);
  // Tabs until the first swatch has the focus, at most three times, so the test doesn't depend on
  // how many controls lie between it and the kit button.
  for (int i = 0; i < 3 && !ui().lbl_c1g1->hasFocus(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_TRUE(ui().lbl_c1g1->hasFocus());
  platform().AnswerColour(QColor(1, 2, 3));
  QTest::keyClick(ui().lbl_c1g1, Qt::Key_Space);
  QTest::keyClick(ui().lbl_c1g1, Qt::Key_Tab);
  ASSERT_TRUE(ui().lbl_c2g1->hasFocus());
  // Focus runs through the four start swatches and then the four end ones: from lbl_c2g1, four
  // Tabs pass sections 3 and 4, then the end of section 1, and reach lbl_c2g4.
  for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(ui().lbl_c2g4->hasFocus());
  platform().AnswerColour(QColor(4, 5, 6));
  QTest::keyClick(ui().lbl_c2g4, Qt::Key_Return);

  const Team& team = model().team(CurrentTeam());
  EXPECT_EQ(team.colour(kHomeKit, 1), MakeRgb(1, 2, 3));
  EXPECT_EQ(team.colour(kHomeKit, 6), MakeRgb(4, 5, 6));
  EXPECT_EQ(ui().lbl_c2g4->colour(), MakeRgb(4, 5, 6));
  EXPECT_EQ(ui().lbl_c1g2->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(ui().lbl_c3g3->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace rinkedit::testing
