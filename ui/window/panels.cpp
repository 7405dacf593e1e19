// The panels beside the pages: Changes, History and Check, each a dock of its
// own, hidden until the View menu shows it, floating beside the window until
// the user docks it. The window answers their requests to show a team,
// player, kit or slot.
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "ui/docks/changes_dock.h"
#include "ui/docks/check_dock.h"
#include "ui/docks/history_dock.h"
#include "ui/pages/colour_page.h"
#include "ui/pages/image_slot_page.h"
#include "ui/window/main_window.h"

namespace rinkedit {

std::vector<QDockWidget*> MainWindow::Docks() const {
  return {changes_dock_, history_dock_, check_dock_};
}

void MainWindow::CreatePanels() {
  changes_dock_ = new ChangesDock(editor_, platform_, this);
  history_dock_ = new HistoryDock(editor_, this);
  check_dock_ = new CheckDock(editor_, platform_, state_.load_warnings, this);
  // Each panel floats beside the window until the user docks it: docked, it
  // would take its width from the pages, which fill a 1024x600 screen.
  for (QDockWidget* dock : Docks()) {
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(true);
    dock->resize(460, 360);
    dock->hide();
  }

  // File, Edit, View, Help.
  auto* view = new QMenu(tr("&View"), this);
  view->setObjectName(QStringLiteral("menu_view"));
  menuBar()->insertMenu(menuBar()->actions().constLast(), view);
  act_changes = changes_dock_->toggleViewAction();
  act_changes->setText(tr("&Changes"));
  act_history = history_dock_->toggleViewAction();
  act_history->setText(tr("&History"));
  act_check = check_dock_->toggleViewAction();
  act_check->setText(tr("Chec&k"));
  view->addActions({act_changes, act_history, act_check});
  // Shown from the menu, a floating panel comes up over the window's right
  // side, each a little below the one before, inside the screen.
  int offset = 0;
  for (QDockWidget* dock : Docks()) {
    connect(dock->toggleViewAction(), &QAction::triggered, dock, [this, dock, offset](bool shown) {
      if (!shown || !dock->isFloating()) return;
      const QRect frame = frameGeometry();
      QRect place(QPoint(frame.right() - dock->width() - 16, frame.top() + 80 + offset),
                  dock->size());
      if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Beside the window where the screen has room, over its right side where not.
        if (room.right() - frame.right() >= dock->width()) place.moveLeft(frame.right() + 1);
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
      }
      dock->move(place.topLeft());
      dock->raise();
      dock->activateWindow();
    });
    offset += 40;
  }

  connect(changes_dock_, &ChangesDock::goTo, this, [this](const LeagueChange& change) {
    if (change.kind == ChangeKind::kPicture) {
      ShowSlot(change.slot);
    } else if (change.kind == ChangeKind::kPlayerMoved) {
      ShowPlace(change.to_team, change.to_player, -1);
    } else {
      ShowPlace(change.team, change.player, change.what == ChangeField::kColour ? change.kit : -1);
    }
  });
  connect(check_dock_, &CheckDock::goTo, this, [this](const Finding& finding) {
    if (finding.team == 0) return;
    ShowPlace(finding.team, finding.player, finding.field == "home kit" ? kHomeKit : -1);
  });
}

void MainWindow::ShowPlace(int team, int player, int kit) {
  fields_.StoreFieldBeingEdited();
  if (team != selection_.team()) selection_.LeaveTeam();
  selection_.Show(team, player != 0 ? player : selection_.player());
  if (kit >= 0) {
    tab_pages_->setCurrentWidget(colour_page_);
    const char* option = kit == kHomeKit ? "opt_home" : "opt_away";
    if (auto* button = colour_page_->findChild<QRadioButton*>(QLatin1String(option))) {
      if (!button->isChecked()) button->click();
    }
  }
}

void MainWindow::ShowSlot(int slot) {
  auto* list = image_slot_page_->findChild<QComboBox*>(QStringLiteral("cb_BPEG"));
  if (list == nullptr) return;
  const int index = slot - 1;  // the list holds slots 1 to 90 in order
  if (index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  emit list->activated(index);  // as the user's choice: the page shows the slot
  list->setFocus(Qt::OtherFocusReason);
}

}  // namespace rinkedit
