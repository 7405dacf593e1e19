/*
 * Merges many change notices into one Fill: stale_ marks outdated contents, scheduled_ a timer
 * already waiting.
 */
#include "ui/docks/panel_dock.h"

#include <QTimer>

namespace rinkedit {

void PanelDock::Refresh() {
  stale_ = false;
  Fill();
}

void PanelDock::ScheduleRefresh() {
  stale_ = true;
  if (scheduled_ || !isVisible()) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    // A direct Refresh may have come first.
    if (stale_ && isVisible()) Refresh();
  });
}

void PanelDock::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (stale_) Refresh();
}

}  // namespace rinkedit
