// The status bar's view of the model: how much of the two areas a save would
// fill, so that a user sees before saving that a roster or a logo will not fit,
// and the roster gaps a save would leave. What a load or an import warned of,
// and the pages' notes, come as notes (ui/edit/status_note.h).
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

#include "rom/picture_source.h"
#include "rom/rom_writer.h"
#include "rom/roster_gaps.h"
#include "ui/window/main_window.h"

namespace rinkedit {
namespace {

constexpr QColor kWarningColour(0xb0, 0x00, 0x00);

QString Use(const QString& area, const AreaUse& use) {
  QString text =
      QStringLiteral("%1: %2 of %3 bytes used").arg(area).arg(use.used).arg(use.available);
  if (use.used > use.available) text += QStringLiteral(" (%1 over)").arg(use.used - use.available);
  return text;
}

}  // namespace

// Called after every change of the model that may change the space a save
// takes (names, rosters, chosen pictures, a load, an import, a save).
void MainWindow::ModelEdited() {
  if (space_label_ == nullptr) {
    space_label_ = new QLabel(statusBar());
    space_label_->setObjectName(QStringLiteral("lbl_space"));
    space_label_->setTextFormat(Qt::PlainText);
    space_label_->setToolTip(
        tr("What a save would take: the free area holds franchise names, rosters and the logos "
           "that do not fit the logo area."));
    statusBar()->addPermanentWidget(space_label_);
  }
  const CoreResult<SpaceUse> space = MeasureSpace(state_.model, FilePictureSource{});
  bool over = false;
  if (space) {
    over = space->free_area.used > space->free_area.available ||
           space->logo_area.used > space->logo_area.available;
    space_label_->setText(Use(tr("Free area"), space->free_area) + QStringLiteral("   ") +
                          Use(tr("Logo area"), space->logo_area));
  } else {
    over = true;
    space_label_->setText(tr("Space unknown: %1").arg(MessageText(Describe(space.error()))));
  }
  // Red and bold while over; a palette and a font, not a style sheet, which
  // would make every widget of the window dearer to show.
  QPalette palette = statusBar()->palette();
  if (over) palette.setColor(QPalette::WindowText, kWarningColour);
  space_label_->setPalette(palette);
  QFont font = statusBar()->font();
  font.setBold(over);
  space_label_->setFont(font);
}

// A named player after an unnamed one would be left out of the next save: said
// as soon as a name change makes such a gap, and for as long as it lasts.
void MainWindow::ShowRosterGaps() {
  if (roster_gap_label_ == nullptr) {
    roster_gap_label_ = new QLabel(statusBar());
    roster_gap_label_->setObjectName(QStringLiteral("lbl_rostergap"));
    roster_gap_label_->setTextFormat(Qt::PlainText);
    QPalette palette = roster_gap_label_->palette();
    palette.setColor(QPalette::WindowText, kWarningColour);
    roster_gap_label_->setPalette(palette);
    roster_gap_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(roster_gap_label_, 1);
  }
  const std::vector<RosterGap> gaps = FindRosterGaps(state_.model);
  if (gaps.empty()) {
    roster_gap_label_->clear();
    roster_gap_label_->setToolTip(QString());
    roster_gap_label_->hide();
    return;
  }
  QStringList all;
  for (const RosterGap& gap : gaps) all << MessageText(DescribeRosterGap(state_.model, gap));
  QString text = all.front();
  if (gaps.size() == 2) text += tr(" (and 1 more team)");
  if (gaps.size() > 2) text += tr(" (and %1 more teams)").arg(gaps.size() - 1);
  roster_gap_label_->setText(text);
  roster_gap_label_->setToolTip(all.join(QLatin1Char('\n')));
  roster_gap_label_->show();
}

}  // namespace rinkedit
