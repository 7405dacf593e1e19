/*
 * Shows the selected team's kit colours, four swatches per gradient section with a strip of
 * resulting game colours below, and lets the user change the two ends of each gradient. The model
 * holds just those ends; PaintGradients derives the rest on each repaint. A click on an end swatch
 * runs PickColour, which hands the chosen colour to the edit layer. The edit layer's change signal
 * comes back through OnModelChanged, so edits, undo and redo all reach the screen. Which kit is
 * shown is held by the two radio buttons alone.
 */
#include "ui/pages/colour_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "base/problem_words.h"
#include "ui/edit/field_text.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/pages/gradient_preview.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/game_colour_strip.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

// Gives "#RRGGBB" with capital letters, such as "#FF8000".
QString Hex(Rgb rgb) {
  return ToQColor(rgb).name().toUpper();
}

// What a swatch shows, as a screen reader and the colour dialog name it:
// "Home kit section 2 start colour". Row k of a section is 1 (start) to 4 (end).
QString SwatchName(int kit, int section, int row) {
  // Indexed by row - 1, so a row outside 1 to 4 would read past the table.
  static const char* const kRows[] = {"start colour", "colour at one third", "colour at two thirds",
                                      "end colour"};
  return QStringLiteral("%1 kit section %2 %3")
      .arg(kit == kAwayKit ? QStringLiteral("Away") : QStringLiteral("Home"))
      .arg(section)
      .arg(QLatin1String(kRows[row - 1]));
}

}  // namespace

// The controls must exist before LayOut places them, and the strips that LayOut adds must exist
// before a signal can reach PaintGradients, so the connections come last.
ColourPage::ColourPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  chooser_ = new ColourChooser(platform_, this);
  chooser_->setObjectName(QStringLiteral("cd1"));
  QWidget* frame = AddFrame("fr3", tr("Kit colours (click the top or bottom swatch to change it)"));
  CreateControls(frame);
  LayOut(frame);

  connect(home_, &QRadioButton::clicked, this, [this] { opt_home_Click(); });
  connect(away_, &QRadioButton::clicked, this, [this] { opt_away_Click(); });
  // Endpoints count the start colours of all sections first, then the end colours. With four
  // sections, section 2 has start 2 and end 6. The two middle swatches are derived, so they get no
  // click handler.
  for (std::size_t s = 0; s < swatches_.size(); ++s) {
    const int start = static_cast<int>(s) + 1;
    const int end = start + layout::kSectionCount;
    connect(swatches_[s][0], &Swatch::clicked, this, [this, start] {
      PickColour(start);
      PaintGradients();
    });
    connect(swatches_[s][3], &Swatch::clicked, this, [this, end] {
      PickColour(end);
      PaintGradients();
    });
  }
  connect(&selection_, &Selection::teamChanged, this, &ColourPage::PaintGradients);
  connect(&editor_, &ModelEditor::changed, this, &ColourPage::OnModelChanged);
}

void ColourPage::CreateControls(QWidget* frame) {
  home_ = Make<QRadioButton>(frame, "opt_home");
  home_->setText(tr("Home kit"));
  home_->setChecked(true);
  away_ = Make<QRadioButton>(frame, "opt_away");
  away_->setText(tr("Away kit"));
  // One column per gradient section, start at the top, end at the bottom.
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    for (int k = 1; k <= 4; ++k) {
      auto* swatch = new Swatch(frame);
      // The name holds section, then row: lbl_c2g4 is the end colour of section 2.
      swatch->setObjectName(QStringLiteral("lbl_c%1g%2").arg(s).arg(k));
      swatch->setMinimumSize(64, 22);
      if (k == 1) swatch->setToolTip(tr("Start colour of section %1: click to change").arg(s));
      if (k == 4) swatch->setToolTip(tr("End colour of section %1: click to change").arg(s));
      if (k == 1 || k == 4) {
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setFocusPolicy(Qt::StrongFocus);  // Space or Enter opens the colour dialog
      }
      swatches_[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k - 1)] = swatch;
    }
  }
}

void ColourPage::LayOut(QWidget* frame) {
  // Section captions over four columns of swatches.
  auto* colours = new QGridLayout(frame);
  auto* kits = new QHBoxLayout;
  kits->addWidget(home_);
  kits->addWidget(away_);
  kits->addStretch();
  // Row 0 holds the kit buttons, row 1 the captions and rows 2 to 5 the swatches.
  colours->addLayout(kits, 0, 0, 1, layout::kSectionCount);
  for (int s = 0; s < layout::kSectionCount; ++s) {
    colours->addWidget(Caption(frame, qPrintable(QStringLiteral("lbl%1").arg(27 + s)),
                               tr("Section %1").arg(s + 1)),
                       1, s, Qt::AlignHCenter);
    for (int k = 0; k < 4; ++k) {
      colours->addWidget(swatches_[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)], 2 + k,
                         s);
    }
  }
  AddGameStrips(frame, colours);
}

// Must run after the swatches are placed, because it takes its first row from the grid's row
// count: with rows 0 to 5 filled, the caption goes in row 6 and the strips in row 7.
void ColourPage::AddGameStrips(QWidget* frame, QGridLayout* colours) {
  // Below the swatches: what the game will make of each section.
  const int first_free_row = colours->rowCount();
  auto* caption = new QLabel(tr("In the game, once the ROM is written:"), frame);
  caption->setObjectName(QStringLiteral("lbl_gamecolours"));
  colours->addWidget(caption, first_free_row, 0, 1, layout::kSectionCount);
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    auto* strip = new GameColourStrip(frame);
    strip->setObjectName(QStringLiteral("strip_c%1").arg(s));
    game_strips_[static_cast<std::size_t>(s - 1)] = strip;
    colours->addWidget(strip, first_free_row + 1, s - 1);
  }
  for (int row = 0; row < first_free_row + 2; ++row) colours->setRowStretch(row, 0);
  // The empty row below the strips takes all spare height, so the rows above stay together at the
  // top.
  colours->setRowStretch(first_free_row + 2, 1);
}

// Goes through all the start swatches, then all the end swatches, the same order as the endpoint
// numbers.
std::vector<QWidget*> ColourPage::TabOrder() const {
  std::vector<QWidget*> order = {home_, away_};
  for (const auto& section : swatches_) order.push_back(section[0]);
  for (const auto& section : swatches_) order.push_back(section[3]);
  return order;
}

QWidget* ColourPage::FirstControl() const {
  return swatches_[0][0];
}

int ColourPage::kit() const {
  return away_->isChecked() ? kAwayKit : kHomeKit;
}

// Reads everything afresh from the model and stores nothing, so it may be called at any time and
// repeatedly.
void ColourPage::PaintGradients() {
  const Team& team = model_.team(selection_.team());
  const int shown_kit = kit();
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    const Rgb start = team.colour(shown_kit, s);
    const Rgb end = team.colour(shown_kit, s + layout::kSectionCount);
    const auto [third, two_thirds] = GradientThirds(start, end);
    const auto& section = swatches_[static_cast<std::size_t>(s - 1)];
    section[0]->SetColour(start);
    section[1]->SetColour(third);
    section[2]->SetColour(two_thirds);
    section[3]->SetColour(end);
    for (int k = 1; k <= 4; ++k) {
      // The name includes the kit, so it has to be renewed when the other kit is shown.
      section[static_cast<std::size_t>(k - 1)]->setAccessibleName(SwatchName(shown_kit, s, k));
    }
    GameColourStrip* strip = game_strips_[static_cast<std::size_t>(s - 1)];
    const SectionColours game = GameColours(team, shown_kit, s);
    strip->SetColours(game);
    // The game's end colours can differ from the picked ones, so the tip gives both pairs.
    strip->setToolTip(tr("The 16 colours of section %1 in the game: from %2 to %3 "
                         "(picked: %4 to %5)")
                          .arg(s)
                          .arg(Hex(game.front()), Hex(game.back()), Hex(start), Hex(end)));
  }
}

void ColourPage::opt_home_Click() {
  PaintGradients();
}
void ColourPage::opt_away_Click() {
  PaintGradients();
}

// Expects an endpoint from 1 to twice the section count. Team and kit are read once, before the
// dialog opens, so the result is stored to the same colour that the dialog's title named.
Rgb ColourPage::PickColour(int endpoint) {
  const int team = selection_.team();
  for (int i = 0; i < static_cast<int>(kClassicPalette.size()); ++i) {
    chooser_->SetCustomColour(i, kClassicPalette[static_cast<std::size_t>(i)]);
  }
  const int shown_kit = kit();
  chooser_->SetColour(model_.team(team).colour(shown_kit, endpoint));
  // A cancelled dialog keeps the colour it was opened on: storing it back
  // leaves the endpoint as it was, and makes no step.
  const int section = (endpoint - 1) % layout::kSectionCount + 1;
  // With four sections, endpoint 7 gives section (7 - 1) % 4 + 1 = 3 and row 4, the end colour;
  // endpoint 4 gives section 4 and row 1.
  const int row = endpoint > layout::kSectionCount ? 4 : 1;
  // Both texts go in through one arg call, so a "%2" inside a team name is not taken for a place
  // marker.
  chooser_->Show(tr("%1 of %2")
                     .arg(SwatchName(shown_kit, section, row),
                          ShownText(problem_words::ShownName(model_.team(team).name))));
  editor_.SetColour(team, shown_kit, endpoint, chooser_->colour());
  return chooser_->colour();
}

void ColourPage::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  if (change.what == ModelChange::What::kModel) {
    PaintGradients();
    return;
  }
  if (change.what != ModelChange::What::kColour) return;
  // A colour undone or redone shows in its kit (the selection shows its team).
  const bool revealed = origin == ChangeOrigin::kUndo || origin == ChangeOrigin::kRedo;
  // Undoing an away colour while the home kit is shown switches to the away kit. An ordinary edit
  // never switches the kit; it repaints if it belongs to the team and kit on show.
  if (revealed && change.kit != kit()) {
    (change.kit == kAwayKit ? away_ : home_)->setChecked(true);
    // setChecked does not raise clicked, so the button's handler won't repaint here.
    PaintGradients();
  } else if (change.team == selection_.team() && change.kit == kit()) {
    PaintGradients();
  }
}

}  // namespace rinkedit
