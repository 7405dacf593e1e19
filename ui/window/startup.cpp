// Start-up: a ROM first, then the window at the size the screen has room for.
#include <QScreen>

#include "data/ramp_table.h"
#include "ui/actions/rom_actions.h"
#include "ui/window/main_window.h"

namespace rinkedit {
namespace {

// Wide enough for the roster table's columns beside the player page; a
// 1280x800 screen and smaller get a maximised window.
constexpr QSize kPreferredSize(1440, 800);

}  // namespace

bool MainWindow::StartUp() {
  // The image and the model start empty; the slot and quality tables are built
  // into the program. The ramp table is checked here, once, so that a damaged
  // build stops before the user has done any work.
  static_cast<void>(EmbeddedRampTable());

  // No window without a ROM. The first ROM accepted fills the pages' lists;
  // they show team 1 and player 1.
  if (!rom_actions_->OpenFirstRom()) return false;
  // Room for every page at ease where the screen has it; the window's
  // minimum stays small enough for a 1024x600 screen.
  if (const QScreen* screen = this->screen()) {
    const QSize room = screen->availableGeometry().size();
    resize(kPreferredSize.boundedTo(room).expandedTo(minimumSizeHint()));
    // A size is the window's inside: on a screen with no room to spare, its
    // frame and title bar would push the status bar off the bottom. Maximised,
    // the window manager fits the window, frame included, to the screen.
    if (kPreferredSize.width() >= room.width() || kPreferredSize.height() >= room.height()) {
      setWindowState(windowState() | Qt::WindowMaximized);
    }
  }
  show();
  return true;
}

}  // namespace rinkedit
