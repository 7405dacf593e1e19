// A strip of the sixteen colours one gradient section takes in the game: what
// the player sees once the ROM is written, next to the colours the user picked.
#pragma once

#include <QWidget>
#include <array>

#include "rom/colour.h"
#include "rom/layout.h"

namespace rinkedit {

using SectionColours = std::array<Rgb, layout::kWordsPerSection>;

class GameColourStrip : public QWidget {
  Q_OBJECT
 public:
  explicit GameColourStrip(QWidget* parent = nullptr);

  void SetColours(const SectionColours& colours);
  const SectionColours& colours() const { return colours_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SectionColours colours_{};
};

}  // namespace rinkedit
