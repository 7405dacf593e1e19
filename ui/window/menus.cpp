// The menu bar, the window's title and closing it: the File menu runs the same
// handlers as the buttons, the Edit menu walks the edit layer's history, and
// the title marks unsaved changes from the history's saved state.
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>
#include <utility>

#include "base/version.h"
#include "ui/actions/players_actions.h"
#include "ui/actions/rom_actions.h"
#include "ui/actions/roster_actions.h"
#include "ui/actions/values_actions.h"
#include "ui/edit/history_keys.h"
#include "ui/pages/colour_page.h"
#include "ui/pages/roster_page.h"
#include "ui/widgets/rom_identity.h"
#include "ui/window/main_window.h"

namespace rinkedit {
namespace {

const QString kAppName = QStringLiteral("rinkedit");

}  // namespace

void MainWindow::CreateMenus() {
  // A menu entry first stores the field being edited, as a click on a button
  // does by taking the focus.
  const auto add = [this](QMenu* menu, const QString& text, std::function<void()> handler) {
    return menu->addAction(text, this, [this, handler = std::move(handler)] {
      fields_.StoreFieldBeingEdited();
      handler();
    });
  };

  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("menu_file"));
  act_load = add(file, tr("&Load ROM…"), [this] { rom_actions_->cmd_input_Click(); });
  act_load->setShortcut(QKeySequence::Open);
  act_output = add(file, tr("&Output ROM…"), [this] { rom_actions_->cmd_output_Click(); });
  act_save = file->addAction(tr("&Save ROM"), rom_actions_, &RomActions::PressSave);
  act_save->setShortcut(QKeySequence::Save);
  file->addSeparator();
  act_export =
      add(file, tr("&Export values…"), [this] { values_actions_->cmd_savevalues_Click(); });
  act_import =
      add(file, tr("&Import values…"), [this] { values_actions_->cmd_loadvalues_Click(); });
  QAction* import_part =
      add(file, tr("Import pa&rt of values…"), [this] { values_actions_->ImportPartOfValues(); });
  import_part->setObjectName(QStringLiteral("act_importpart"));
  auto* players = new PlayersFileActions(pages_, state_, this);
  file->addAction(players->act_export);
  file->addAction(players->act_import);
  file->addSeparator();
  act_quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  act_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // not every platform names one

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("menu_edit"));
  QUndoStack& history = editor_.history();
  act_undo = edit->addAction(tr("&Undo"), this, [this] { WalkHistory(true); });
  act_undo->setShortcuts(UndoKeys());
  act_redo = edit->addAction(tr("&Redo"), this, [this] { WalkHistory(false); });
  act_redo->setShortcuts(RedoKeys());
  act_undo->setEnabled(false);
  act_redo->setEnabled(false);
  // The roster table's operations, on the players selected in it.
  edit->addSeparator();
  for (QAction* action : roster_page_->actions().actions()) edit->addAction(action);
  connect(&history, &QUndoStack::canUndoChanged, act_undo, &QAction::setEnabled);
  connect(&history, &QUndoStack::canRedoChanged, act_redo, &QAction::setEnabled);
  connect(&history, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
    act_undo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
  });
  // While a field is being edited, Undo takes back the typing: the menu says so.
  connect(edit, &QMenu::aboutToShow, this, [this] {
    const QUndoStack& steps = editor_.history();
    if (const QLineEdit* field = fields_.FieldBeingEdited()) {
      const QString name = field->accessibleName();
      act_undo->setText(name.isEmpty() ? tr("&Undo typing") : tr("&Undo typing in %1").arg(name));
      act_undo->setEnabled(true);
    } else {
      const QString step = steps.undoText();
      act_undo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
      act_undo->setEnabled(steps.canUndo());
    }
  });
  connect(&history, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
    act_redo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
  });
  connect(&history, &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("menu_help"));
  act_about = help->addAction(tr("&About rinkedit"), this, &MainWindow::ShowAbout);

  for (QAction* action : {act_load, act_output, act_save, act_export, act_import, act_quit,
                          act_undo, act_redo, act_about}) {
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

// "league.rom - rinkedit", with Qt's mark for unsaved changes after the name.
void MainWindow::UpdateTitle() {
  const QString input = state_.loaded_path;
  setWindowTitle(input.isEmpty()
                     ? kAppName
                     : QFileInfo(input).fileName() + QStringLiteral("[*] - ") + kAppName);
  setWindowModified(!editor_.history().isClean());
}

void MainWindow::ShowAbout() {
  MessageRequest box;
  box.title = tr("About rinkedit");
  box.prompt = tr("rinkedit %1\r\rAn editor for the 4 MiB cartridge ROM of a console ice-hockey "
                  "game: team names, skills, kit colours and comment lines, the rosters of the "
                  "28 teams, and replacement pictures for the 90 image slots. It writes a new "
                  "ROM, or a BPS or IPS patch to it, and exchanges every value with a "
                  "plain-text values file.\r\rFree software under the GNU General Public "
                  "License, version 3 or later (GPL-3.0-or-later).")
                   .arg(QString::fromUtf8(VersionText()));
  if (state_.image) {
    box.prompt += QStringLiteral("\r\rLoaded ROM: ") + QFileInfo(state_.loaded_path).fileName() +
                  QLatin1Char('\r') +
                  IdentityLines(state_.LoadedIdentity()).join(QLatin1Char('\r'));
  }
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
}

// An undo or redo shows what it changed: the team and player through the
// selection, a picture on its page, and here the tab that shows it: the kit
// colours for a colour, the roster for a step over several players (a paste).
void MainWindow::WalkHistory(bool undo) {
  fields_.StoreFieldBeingEdited();  // a typed value becomes a step: the undo takes it back
  revealed_ = {};
  revealing_ = true;
  if (undo) {
    editor_.history().undo();
  } else {
    editor_.history().redo();
  }
  revealing_ = false;
  if (revealed_.colour) {
    tab_pages_->setCurrentWidget(colour_page_);
  } else if (revealed_.players.size() > 1) {
    tab_pages_->setCurrentWidget(roster_page_);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (rom_actions_->SaveChangesFirst()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace rinkedit
