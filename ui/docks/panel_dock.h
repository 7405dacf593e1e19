// A panel beside the pages that shows something made from the model (the
// changes, the check's findings). Changes arrive in bursts (a pasted row, an
// undone group): the contents are made once for them all, and only while the
// panel shows; a hidden panel catches up when it is shown.
#pragma once

#include <QDockWidget>

namespace rinkedit {

class PanelDock : public QDockWidget {
 public:
  using QDockWidget::QDockWidget;

  // Makes the contents for the model now rather than when the event loop next runs.
  void Refresh();

 protected:
  // The model changed: the contents follow once the event loop runs.
  void ScheduleRefresh();
  void showEvent(QShowEvent* event) override;

 private:
  virtual void Fill() = 0;  // makes the contents from the model as it stands

  bool stale_ = true;
  bool scheduled_ = false;
};

}  // namespace rinkedit
