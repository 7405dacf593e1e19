// The colour page, frame fr3: the four gradient sections of the team shown,
// home or away kit (opt_home, opt_away), each a column of four swatches from
// its start colour at the top to its end colour at the bottom, and below them
// the sixteen colours the game will show once the ROM is written.
//
// Handlers, for the user's own actions only: opt_home_Click and opt_away_Click
// show the other kit; a click on a section's top or bottom swatch (lbl_c1g1
// to lbl_c4g1, lbl_c1g4 to lbl_c4g4) runs PickColour for its endpoint, which
// asks the colour dialog cd1 and stores the colour through the edit layer.
#pragma once

#include <array>

#include "edit/model_change.h"
#include "rom/colour.h"
#include "rom/layout.h"
#include "ui/pages/page.h"

class QGridLayout;
class QRadioButton;

namespace rinkedit {

class ColourChooser;
class GameColourStrip;
class Swatch;

class ColourPage : public Page {
  Q_OBJECT

 public:
  explicit ColourPage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;
  QWidget* FirstControl() const override;  // the first swatch

  int kit() const;  // kHomeKit or kAwayKit, as opt_home and opt_away show
  void PaintGradients();
  // Opens the colour dialog on endpoint `endpoint` (1..8) of the kit shown
  // and stores the colour chosen; a cancelled dialog stores nothing new.
  Rgb PickColour(int endpoint);

  void opt_home_Click();
  void opt_away_Click();

 private:
  void CreateControls(QWidget* frame);
  void LayOut(QWidget* frame);
  void AddGameStrips(QWidget* frame, QGridLayout* colours);
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  QRadioButton* home_ = nullptr;                                          // opt_home
  QRadioButton* away_ = nullptr;                                          // opt_away
  ColourChooser* chooser_ = nullptr;                                      // cd1
  std::array<std::array<Swatch*, 4>, layout::kSectionCount> swatches_{};  // [section - 1][step - 1]
  std::array<GameColourStrip*, layout::kSectionCount> game_strips_{};     // [section - 1]
};

}  // namespace rinkedit
