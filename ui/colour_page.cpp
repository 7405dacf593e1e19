// The colour page: the sixteen swatches of the current team's kit.
#include "ui/colour_page.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "rom/ramp_encoder.h"
#include "ui/main_window.h"

namespace rinkedit {
namespace {

// The level `thirds` thirds of the way from a to b. The step is a multiple of
// a third, so the result never lies on a half.
std::uint8_t ChannelThird(std::uint8_t a, std::uint8_t b, int thirds) {
  // The bytes are subtracted as ints, so a falling channel gives a negative step: from 200 to 100
  // it is about -33.3, and the two thirds come out as 167 and 133.
  const float step = static_cast<float>(b - a) / 3.0F;
  // With `thirds` at 1 or 2 the rounded level lies between a and b, so the mask drops no bits.
  return static_cast<std::uint8_t>(std::lround(a + thirds * step) & 0xFF);
}

Rgb Third(Rgb start, Rgb end, int thirds) {
  return MakeRgb(ChannelThird(RedOf(start), RedOf(end), thirds),
                 ChannelThird(GreenOf(start), GreenOf(end), thirds),
                 ChannelThird(BlueOf(start), BlueOf(end), thirds));
}

QString Hex(Rgb rgb) {
  return ToQColor(rgb).name().toUpper();
}

}  // namespace

std::pair<Rgb, Rgb> GradientThirds(Rgb start, Rgb end) {
  return {Third(start, end, 1), Third(start, end, 2)};
}

// Encodes the section into colour words and turns each word back into an Rgb, so that whatever the
// encoding changes shows in the preview. GradientThirds works on the picked colours alone and
// shows none of that.
SectionColours GameColours(Rgb start, Rgb end) {
  const GradientWords words = EncodeGradientSection(start, end);
  SectionColours colours{};
  for (std::size_t i = 0; i < words.size(); ++i) colours[i] = ColourWordToRgb(words[i]);
  return colours;
}

// The swatches must be in the grid already, because rowCount is read first and everything here
// goes below it: with 5 rows, 0 to 4, the caption takes row 5, the strips row 6 and the stretch
// row 7.
void MainWindow::AddGameStrips(QGridLayout* colours) {
  // Below the swatches: what the game will make of each section.
  const int first_free_row = colours->rowCount();
  auto* caption = new QLabel(tr("In the game, once the ROM is written:"), fr3);
  caption->setObjectName(QStringLiteral("lbl_gamecolours"));
  colours->addWidget(caption, first_free_row, 0, 1, layout::kSectionCount);
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    auto* strip = new GameColourStrip(fr3);
    strip->setObjectName(QStringLiteral("strip_c%1").arg(s));
    game_strips_[static_cast<std::size_t>(s - 1)] = strip;
    colours->addWidget(strip, first_free_row + 1, s - 1);
  }
  // Only the empty row under the strips stretches, so spare height gathers there and does not pull
  // the swatches apart.
  for (int row = 0; row < first_free_row + 2; ++row) colours->setRowStretch(row, 0);
  colours->setRowStretch(first_free_row + 2, 1);
}

// Reads the colours from the model anew on each call, so it has to run after a change of kit or
// colour, not before. Endpoint s starts section s, and endpoint s + kSectionCount ends it.
void MainWindow::PaintGradients() {
  const Team& team = state_.model.team(CurrentTeam());
  const int kit = CurrentKit();
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    const Rgb start = team.colour(kit, s);
    const Rgb end = team.colour(kit, s + layout::kSectionCount);
    const auto [third, two_thirds] = GradientThirds(start, end);
    const auto& section = swatches_[static_cast<std::size_t>(s - 1)];
    section[0]->SetColour(start);
    section[1]->SetColour(third);
    section[2]->SetColour(two_thirds);
    section[3]->SetColour(end);
    // A section without a strip still gets its four swatches.
    if (GameColourStrip* strip = game_strips_[static_cast<std::size_t>(s - 1)]) {
      const SectionColours game = GameColours(start, end);
      strip->SetColours(game);
      strip->setToolTip(tr("The 16 colours of section %1 in the game: from %2 to %3 "
                           "(picked: %4 to %5)")
                            .arg(s)
                            .arg(Hex(game.front()), Hex(game.back()), Hex(start), Hex(end)));
    }
  }
}

void MainWindow::opt_home_Click() {
  PaintGradients();
}
void MainWindow::opt_away_Click() {
  PaintGradients();
}

Rgb MainWindow::PickColour(int endpoint) {
  // Team and kit are read once, before the dialog opens, so the chosen colour is stored at the
  // same endpoint the dialog was opened on.
  const int team = CurrentTeam();
  for (int i = 0; i < static_cast<int>(kClassicPalette.size()); ++i) {
    cd1->SetCustomColour(i, kClassicPalette[static_cast<std::size_t>(i)]);
  }
  const int kit = CurrentKit();
  cd1->SetColour(state_.model.team(team).colour(kit, endpoint));
  // A cancelled dialog keeps the colour it was opened on: storing it back
  // leaves the endpoint as it was, and makes no step.
  cd1->Show();
  editor_.SetColour(team, kit, endpoint, cd1->colour());
  return cd1->colour();
}

void MainWindow::lbl_c1g1_Click() {
  PickColour(1);
  PaintGradients();
}
void MainWindow::lbl_c2g1_Click() {
  PickColour(2);
  PaintGradients();
}
void MainWindow::lbl_c3g1_Click() {
  PickColour(3);
  PaintGradients();
}
void MainWindow::lbl_c4g1_Click() {
  PickColour(4);
  PaintGradients();
}
// From here on the handlers pass the end colours: section 1 runs from endpoint 1 to 5, section 4
// from 4 to 8.
void MainWindow::lbl_c1g4_Click() {
  PickColour(5);
  PaintGradients();
}
void MainWindow::lbl_c2g4_Click() {
  PickColour(6);
  PaintGradients();
}
void MainWindow::lbl_c3g4_Click() {
  PickColour(7);
  PaintGradients();
}
void MainWindow::lbl_c4g4_Click() {
  PickColour(8);
  PaintGradients();
}

}  // namespace rinkedit
