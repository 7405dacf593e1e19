// Start-up and loading a ROM.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <string>
#include <vector>

#include "data/ramp_table.h"
#include "rom/league_rules.h"
#include "rom/picture_check.h"
#include "rom/rom_loader.h"
#include "ui/platform/file_paths.h"
#include "ui/window/main_window.h"
#include "ui/window/rom_identity.h"

namespace rinkedit {
namespace {

constexpr const char* kRomMask = "*.ROM;*.jag";
constexpr QSize kPreferredSize(1180, 740);

QString Describe(const OpenRomResult& result) {
  return QStringLiteral("File: %1\rReason: %2").arg(result.path, result.refusal);
}

}  // namespace

bool MainWindow::StartUp() {
  // The image and the model start empty; the slot and quality tables are built
  // into the program. The ramp table is checked here, once, so that a damaged
  // build stops before the user has done any work.
  static_cast<void>(EmbeddedRampTable());

  // No window without a ROM: ask until one is accepted or the user gives up.
  // The first ROM accepted fills the pages' lists; they show team 1 and player 1.
  for (;;) {
    const OpenRomResult result = OpenRom();
    if (result.accepted()) break;
    MessageRequest box;
    box.title = QStringLiteral("Program needs a valid ROM to run!");
    box.prompt = QStringLiteral(
        "No valid ROM! Select another or exit the program.\rSo, do you want to load a ROM?");
    box.buttons = MessageButtons::RetryCancel;
    box.icon = MessageIcon::Error;
    if (result.outcome == OpenRomResult::Outcome::Refused) box.detail = Describe(result);
    if (platform_.ShowMessage(box) != MessageAnswer::Retry) return false;
  }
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

OpenRomResult MainWindow::OpenRom() {
  OpenRomResult result;
  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Load Mardo ROM");
  dialog.mask = QLatin1String(kRomMask);
  dialog.folder = QDir::currentPath();
  const QString chosen = platform_.OpenFile(dialog);
  const bool names_folder = chosen.endsWith(QLatin1Char('\\')) || chosen.endsWith(QLatin1Char('/'));
  if (chosen.isEmpty() || names_folder || !QFileInfo::exists(chosen)) return result;
  result.path = chosen;

  // The file is parsed into a value of its own: a refusal leaves the image, the
  // model, the pages and lbl_input exactly as they were.
  Result<LoadedRom> loaded =
      ParseRomFile(std::filesystem::path(QFile::encodeName(chosen).toStdString()));
  if (!loaded) {
    result.outcome = OpenRomResult::Outcome::Refused;
    result.refusal = QString::fromStdString(loaded.error().message);
    return result;
  }
  // The chosen replacement pictures belong to the user, not to the ROM: each
  // stays while it fits the new ROM's slot. Entry 0 belongs to no slot.
  loaded->model.slot_file(0) = state_.model.slot_file(0);
  bool pictures_kept = false;
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    const std::string& chosen = state_.model.slot_file(slot);
    if (chosen.empty()) continue;
    if (const std::optional<CoreError> refusal =
            CheckPicture(slot, loaded->model.slot(slot), FilePath(ShownPath(chosen)))) {
      CoreError named = *refusal;
      named.where.slot = slot;
      named.where.slot_label = loaded->model.slot(slot).label;
      result.dropped_pictures << QString::fromStdString(Describe(named));
      continue;
    }
    loaded->model.slot_file(slot) = chosen;
    pictures_kept = true;
  }
  // The goalkeepers of each team end its roster in one block: part of the
  // load, so that the pages never show a player the rule would change.
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(loaded->model);
  state_.load_warnings = loaded->warnings;
  std::vector<std::string> warnings = std::move(loaded->warnings);
  for (std::string& line : DescribeMadeGoalkeepers(loaded->model, made)) {
    warnings.push_back(std::move(line));
  }
  state_.image = std::move(loaded->image);
  // The loader accepts files of exactly 4 MiB and the image holds them byte for
  // byte: its identity is the file's.
  state_.loaded_identity = Identify(state_.image->bytes());
  input_label_->setText(chosen);
  input_label_->setToolTip(
      (QStringList{chosen} + IdentityLines(*state_.loaded_identity)).join(QLatin1Char('\n')));
  result.outcome = OpenRomResult::Outcome::Accepted;

  statusBar()->clearMessage();
  ShowWarnings(warnings);
  // A new history; the change shows the new model on every page.
  editor_.Reset(std::move(loaded->model));
  // The kept pictures are work a save of the new ROM has still to write.
  if (pictures_kept) editor_.MarkModified();
  return result;
}

void MainWindow::cmd_input_Click() {
  if (!SaveChangesFirst()) return;
  MessageRequest confirm;
  confirm.title = QStringLiteral("Open new file - please note!");
  confirm.prompt = QStringLiteral(
      "Please note that opening another rom\rwill invalidate all your current work!\rMake sure "
      "you save your work first!\rSo, are you sure you want to load a new ROM?");
  confirm.buttons = MessageButtons::YesNo;
  confirm.icon = MessageIcon::Question;
  if (platform_.ShowMessage(confirm) != MessageAnswer::Yes) return;
  const OpenRomResult result = OpenRom();
  if (result.outcome == OpenRomResult::Outcome::Refused) ShowRefusal(result);
  if (!result.dropped_pictures.isEmpty()) ShowDroppedPictures(result.dropped_pictures);
}

void MainWindow::ShowDroppedPictures(const QStringList& dropped) {
  MessageRequest box;
  box.title = tr("Pictures dropped");
  box.prompt = tr("These chosen pictures do not fit the ROM just loaded and were taken out of "
                  "their slots:\r%1")
                   .arg(dropped.join(QLatin1Char('\r')));
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
}

void MainWindow::ShowRefusal(const OpenRomResult& result) {
  MessageRequest box;
  box.title = QStringLiteral("ROM not loaded");
  box.prompt = QStringLiteral(
                   "This file was not loaded:\r%1\r\r%2\r\rThe editor goes on with the "
                   "ROM it had, your edits included.")
                   .arg(result.path, result.refusal);
  box.buttons = MessageButtons::Ok;
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
}

}  // namespace rinkedit
