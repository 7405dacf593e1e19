// The colour page: the sixteen swatches of the current team's kit.
#include "ui/colour_page.h"

#include <cmath>

#include "ui/main_window.h"

namespace rinkedit {
namespace {

// The level `thirds` thirds of the way from a to b. The step is a multiple of
// a third, so the result never lies on a half.
std::uint8_t ChannelThird(std::uint8_t a, std::uint8_t b, int thirds) {
  const float step = static_cast<float>(b - a) / 3.0F;
  return static_cast<std::uint8_t>(std::lround(a + thirds * step) & 0xFF);
}

Rgb Third(Rgb start, Rgb end, int thirds) {
  return MakeRgb(ChannelThird(RedOf(start), RedOf(end), thirds),
                 ChannelThird(GreenOf(start), GreenOf(end), thirds),
                 ChannelThird(BlueOf(start), BlueOf(end), thirds));
}

}  // namespace

std::pair<Rgb, Rgb> GradientThirds(Rgb start, Rgb end) {
  return {Third(start, end, 1), Third(start, end, 2)};
}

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
  }
}

void MainWindow::opt_home_Click() {
  PaintGradients();
}
void MainWindow::opt_away_Click() {
  PaintGradients();
}

// Choosing a colour comes with the colour dialog's page of the editor; until
// then an endpoint keeps its colour.
Rgb MainWindow::PickColour(int endpoint) {
  return state_.model.team(CurrentTeam()).colour(CurrentKit(), endpoint);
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
