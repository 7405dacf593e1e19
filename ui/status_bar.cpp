// The status bar's view of the model: how much of the two areas a save would
// fill, so that a user sees before saving that a roster or a logo will not fit.
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

#include "rom/picture_source.h"
#include "rom/rom_writer.h"
#include "rom/roster_gaps.h"
#include "ui/main_window.h"

namespace rinkedit {
namespace {

QString Use(const QString& area, const AreaUse& use) {
  QString text = QStringLiteral("%1: %2 of %3 bytes").arg(area).arg(use.used).arg(use.available);
  if (use.used > use.available) text += QStringLiteral(" (%1 over)").arg(use.used - use.available);
  return text;
}

}  // namespace

// Called after every change of the model that may change the space a save
// takes (names, rosters, chosen pictures, a load, an import, a save).
void MainWindow::ModelEdited() {
  if (lbl_space == nullptr) {
    lbl_space = new QLabel(statusBar());
    lbl_space->setObjectName(QStringLiteral("lbl_space"));
    lbl_space->setTextFormat(Qt::PlainText);
    lbl_space->setToolTip(
        tr("What a save would take: the free area holds franchise names, rosters and the logos "
           "that do not fit the logo area."));
    statusBar()->addPermanentWidget(lbl_space);
  }
  const Result<SpaceUse> space = MeasureSpace(state_.model, FilePictureSource{});
  bool over = false;
  if (space) {
    over = space->free_area.used > space->free_area.available ||
           space->logo_area.used > space->logo_area.available;
    lbl_space->setText(Use(tr("Free area"), space->free_area) + QStringLiteral("   ") +
                       Use(tr("Logo area"), space->logo_area));
  } else {
    over = true;
    lbl_space->setText(tr("Space unknown: %1").arg(MessageText(space.error().message)));
  }
  lbl_space->setStyleSheet(over ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
}

// A named player after an unnamed one would be left out of the next save: said
// as soon as a name change makes such a gap, and for as long as it lasts.
void MainWindow::ShowRosterGaps() {
  if (lbl_rostergap == nullptr) {
    lbl_rostergap = new QLabel(statusBar());
    lbl_rostergap->setObjectName(QStringLiteral("lbl_rostergap"));
    lbl_rostergap->setTextFormat(Qt::PlainText);
    lbl_rostergap->setStyleSheet(QStringLiteral("color: #b00000;"));
    lbl_rostergap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(lbl_rostergap, 1);
  }
  const std::vector<RosterGap> gaps = FindRosterGaps(state_.model);
  if (gaps.empty()) {
    lbl_rostergap->clear();
    lbl_rostergap->setToolTip(QString());
    lbl_rostergap->hide();
    return;
  }
  QStringList all;
  for (const RosterGap& gap : gaps) all << MessageText(DescribeRosterGap(state_.model, gap));
  QString text = all.front();
  if (gaps.size() > 1)
    text += tr(" (and %n more team(s))", nullptr, static_cast<int>(gaps.size() - 1));
  lbl_rostergap->setText(text);
  lbl_rostergap->setToolTip(all.join(QLatin1Char('\n')));
  lbl_rostergap->show();
}

}  // namespace rinkedit
