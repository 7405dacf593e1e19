/*
 * Paints a row of equal colour cells with a frame around them, from a copy of the colours that the
 * setter replaces and the paint handler reads.
 */
#include "ui/widgets/game_colour_strip.h"

#include <QPainter>

#include "ui/widgets/controls.h"

namespace rinkedit {
namespace {

constexpr int kCells = layout::kWordsPerSection;
constexpr int kHeight = 22;

}  // namespace

GameColourStrip::GameColourStrip(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GameColourStrip::SetColours(const SectionColours& colours) {
  if (colours == colours_) return;
  colours_ = colours;
  update();
}

QSize GameColourStrip::sizeHint() const {
  return {kCells * 6, kHeight};
}

QSize GameColourStrip::minimumSizeHint() const {
  return {kCells * 3, kHeight};
}

void GameColourStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // One pixel less each way, because drawRect with a one-pixel pen reaches a pixel beyond the
  // rectangle's width and height.
  const QRect area = rect().adjusted(0, 0, -1, -1);
  // Cell edges are spread over the whole width so that the cells fill it exactly.
  for (int i = 0; i < kCells; ++i) {
    // Multiplying before dividing spreads the remainder: with sixteen cells and a width of 100 the
    // edges fall at 0, 6, 12, 18, 25.
    const int left = area.left() + area.width() * i / kCells;
    const int right = area.left() + area.width() * (i + 1) / kCells;
    painter.fillRect(QRect(QPoint(left, area.top()), QPoint(right, area.bottom())),
                     ToQColor(colours_[static_cast<std::size_t>(i)]));
  }
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(area);
}

}  // namespace rinkedit
