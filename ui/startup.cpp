// Start-up, loading a ROM and the redisplay after a load.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStringList>

#include "data/ramp_table.h"
#include "data/slot_table.h"
#include "rom/rom_loader.h"
#include "ui/field_text.h"
#include "ui/main_window.h"
#include "ui/position_list.h"
#include "ui/rating_list.h"
#include "ui/rom_identity.h"

namespace rinkedit {
namespace {

constexpr const char* kRomMask = "*.ROM;*.jag";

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

  FillLists();
  {
    QScopedValueRollback<bool> updating(updating_, true);
    const Team& team = state_.model.team(1);
    ed_teamname->setText(ShownText(team.name));
    ed_franchise->setText(ShownText(team.franchise));
    scl1->SetValueQuietly(10);
    udn_player->setValue(1);
    ShowPlayer();
    PaintGradients();
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      comment_fields_[static_cast<std::size_t>(c - 1)]->setText(ShownText(team.comment(c)));
    }
    lbl_bpegbytes->setText(QString::number(Slot(1).size()) + QStringLiteral(" bytes"));
    ShowSkills(team);
  }
  SelectRosterRow(CurrentPlayer());
  ModelEdited();
  ShowRosterGaps();
  show();
  return true;
}

void MainWindow::FillLists() {
  QScopedValueRollback<bool> updating(updating_, true);
  cb1->clear();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    cb1->addItem(QStringLiteral("Team %1: %2")
                     .arg(t, 2, 10, QLatin1Char('0'))
                     .arg(ShownText(state_.model.team(t).name)));
  }
  cb1->setCurrentIndex(0);

  cb_POS->clear();
  for (int code = 0; code < kGoalkeeperCode; ++code) AddPosition(cb_POS, code);
  cb_POS->setCurrentIndex(0);

  for (QComboBox* list : rating_lists_) {
    list->setModel(ratings_);
    list->setCurrentIndex(-1);
  }

  cb_style->clear();
  cb_style->addItem(QStringLiteral("Sprawl"), 59);
  cb_style->addItem(QStringLiteral("Standup"), 60);
  cb_style->setCurrentIndex(-1);
  cb_hand->clear();
  cb_hand->addItem(QStringLiteral("Left"));
  cb_hand->addItem(QStringLiteral("Right"));
  cb_hand->setCurrentIndex(-1);

  cb_BPEG->clear();
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    cb_BPEG->addItem(QString::fromStdString(state_.model.slot(slot).label));
  }
  cb_BPEG->setCurrentIndex(0);

  for (QComboBox* list : skill_lists_) {
    list->clear();
    for (int entry = 0; entry <= 4; ++entry) list->addItem(QString::number(entry));
  }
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
  // The chosen replacement pictures belong to the user, not to the ROM.
  for (int slot = 0; slot <= layout::kSlotCount; ++slot) {
    loaded->model.slot_file(slot) = state_.model.slot_file(slot);
  }
  state_.image = std::move(loaded->image);
  // The loader accepts files of exactly 4 MiB and the image holds them byte for
  // byte: its identity is the file's.
  state_.loaded_identity = Identify(state_.image->bytes());
  lbl_input->setText(chosen);
  lbl_input->setToolTip(
      (QStringList{chosen} + IdentityLines(*state_.loaded_identity)).join(QLatin1Char('\n')));
  result.outcome = OpenRomResult::Outcome::Accepted;

  QStringList warnings;
  for (const std::string& warning : loaded->warnings) warnings << MessageText(warning);
  if (warnings.isEmpty()) {
    statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(warnings.join(QStringLiteral("; ")));
  }
  // A new history; the change shows the new model on every page.
  editor_.Reset(std::move(loaded->model));
  return result;
}

void MainWindow::RefreshPages() {
  // The first load at start-up comes before the lists are filled: start-up
  // shows team 1 itself.
  if (cb1->currentIndex() < 0) return;
  ShowPlayer();
  cb1_Click();
}

void MainWindow::cmd_input_Click() {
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
