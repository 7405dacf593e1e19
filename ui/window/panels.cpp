// The panels beside the pages: Changes, History and Check, each a dock of its
// own, made and shown when the View menu first shows it, floating beside the window where
// the screen has room, docked beside the pages where not; never making the
// window bigger than the screen. The window answers their requests to show a
// team, player, kit or slot.
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "ui/docks/changes_dock.h"
#include "ui/docks/check_dock.h"
#include "ui/docks/history_dock.h"
#include "ui/pages/colour_page.h"
#include "ui/pages/image_slot_page.h"
#include "ui/window/main_window.h"

namespace rinkedit {

std::vector<QDockWidget*> MainWindow::Docks() const {
  std::vector<QDockWidget*> made;
  for (QDockWidget* dock :
       {static_cast<QDockWidget*>(changes_dock_), static_cast<QDockWidget*>(history_dock_),
        static_cast<QDockWidget*>(check_dock_)}) {
    if (dock != nullptr) made.push_back(dock);
  }
  return made;
}

// The View menu's entries; each panel is made when first shown, so that
// start-up does not pay for three panels the user may never open.
void MainWindow::CreatePanels() {
  auto* view = new QMenu(tr("&View"), this);
  view->setObjectName(QStringLiteral("menu_view"));
  menuBar()->insertMenu(menuBar()->actions().constLast(), view);
  const auto entry = [this, view](const QString& text, const char* name,
                                  QDockWidget* (MainWindow::*panel)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    view->addAction(action);
    connect(action, &QAction::triggered, this, [this, panel](bool shown) {
      QDockWidget* dock = (this->*panel)();
      dock->setVisible(shown);
      if (shown) PlacePanel(dock);
    });
    return action;
  };
  act_changes = entry(tr("&Changes"), "act_changes", &MainWindow::ChangesPanel);
  act_history = entry(tr("&History"), "act_history", &MainWindow::HistoryPanel);
  act_check = entry(tr("Chec&k"), "act_check", &MainWindow::CheckPanel);
}

QDockWidget* MainWindow::ChangesPanel() {
  if (changes_dock_ == nullptr) {
    changes_dock_ = new ChangesDock(editor_, platform_, state_.loaded_model, this);
    connect(changes_dock_, &ChangesDock::goTo, this, [this](const LeagueChange& change) {
      if (change.kind == ChangeKind::kPicture) {
        ShowSlot(change.slot);
      } else if (change.kind == ChangeKind::kPlayerMoved) {
        ShowPlace(change.to_team, change.to_player, -1);
      } else {
        ShowPlace(change.team, change.player,
                  change.what == ChangeField::kColour ? change.kit : -1);
      }
    });
    SetUpPanel(changes_dock_, act_changes);
  }
  return changes_dock_;
}

QDockWidget* MainWindow::HistoryPanel() {
  if (history_dock_ == nullptr) {
    history_dock_ = new HistoryDock(editor_, this);
    SetUpPanel(history_dock_, act_history);
  }
  return history_dock_;
}

QDockWidget* MainWindow::CheckPanel() {
  if (check_dock_ == nullptr) {
    check_dock_ = new CheckDock(editor_, platform_, state_.load_warnings, this);
    connect(check_dock_, &CheckDock::goTo, this, [this](const Finding& finding) {
      if (finding.team == 0) return;
      ShowPlace(finding.team, finding.player, finding.field == "home kit" ? kHomeKit : -1);
    });
    SetUpPanel(check_dock_, act_check);
  }
  return check_dock_;
}

void MainWindow::SetUpPanel(QDockWidget* dock, QAction* entry) {
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  // Beside the pages only: below them the window has no height to spare.
  // Docked panels stack there (or share a place as tabs), one width for all.
  dock->setAllowedAreas(Qt::RightDockWidgetArea);
  addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->setFloating(true);
  dock->resize(460, 360);
  dock->hide();
  // The View menu's entry is ticked while the panel shows, however it was
  // closed (its title bar's button).
  connect(dock->toggleViewAction(), &QAction::toggled, entry, &QAction::setChecked);
  connect(dock, &QDockWidget::topLevelChanged, this, [this, dock](bool floating) {
    if (floating) {
      PanelsLeft();
    } else {
      FitDockedPanels(dock);
    }
  });
  connect(dock, &QDockWidget::visibilityChanged, this, [this] { PanelsLeft(); });
}

QSize MainWindow::ScreenRoom() const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QSize frame = frameGeometry().size() - geometry().size();
  return screen->availableGeometry().size() - frame;
}

void MainWindow::PlacePanel(QDockWidget* panel) {
  if (!panel->isFloating()) return;
  const QRect frame = frameGeometry();
  const QRect room = screen() != nullptr ? screen()->availableGeometry() : frame;
  QRect place(QPoint(0, frame.top() + 80), panel->size());
  if (room.right() - frame.right() >= panel->width()) {
    place.moveLeft(frame.right() + 1);
  } else if (frame.left() - room.left() >= panel->width()) {
    place.moveRight(frame.left() - 1);
  } else {
    panel->setFloating(false);  // FitDockedPanels floats it again where it does not fit
    if (!panel->isFloating()) return;
    // Over the team page and the tabs, where the panel's findings are shown
    // on the player page beside it.
    place.moveLeft(frame.left() + 16);
  }
  place.moveBottom(std::min(place.bottom(), room.bottom()));
  place.moveTop(std::max(place.top(), room.top()));
  panel->move(place.topLeft());
  panel->raise();
  panel->activateWindow();
}

void MainWindow::FitDockedPanels(QDockWidget* docked) {
  if (size_before_docking_.isEmpty()) size_before_docking_ = size();
  // The window's minimum with the panel docked, now rather than at its next layout.
  layout()->invalidate();
  const QSize needed = minimumSizeHint();
  const QSize room = ScreenRoom();
  if (needed.width() > room.width() || needed.height() > room.height()) {
    docked->setFloating(true);
    PanelsLeft();
    statusBar()->showMessage(
        tr("No room beside the pages on this screen: the %1 panel stays a window of its own")
            .arg(docked->windowTitle()),
        5000);
    return;
  }
  // The panel's width from the screen where it has some to spare, rather
  // than from the pages; the frame stays on the screen.
  if (isMaximized() || isFullScreen() || screen() == nullptr) return;
  const int wider = std::min(width() + docked->sizeHint().width(), room.width());
  if (wider <= width()) return;
  resize(wider, height());
  const QRect screen_room = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  if (frame.right() > screen_room.right()) {
    move(pos() - QPoint(frame.right() - screen_room.right(), 0));
  }
}

void MainWindow::PanelsLeft() {
  if (size_before_docking_.isEmpty()) return;
  const std::vector<QDockWidget*> docks = Docks();
  if (std::any_of(docks.begin(), docks.end(),
                  [](QDockWidget* dock) { return !dock->isFloating() && dock->isVisible(); })) {
    return;
  }
  // Grown for panels that have gone: back to the size it had, unless the
  // window was made bigger in between.
  const QSize before = std::exchange(size_before_docking_, QSize());
  if (size() != before && width() >= before.width() && height() >= before.height()) {
    resize(before);
  }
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
