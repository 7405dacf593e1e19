// The image slot page: a replacement picture for each image slot. The page
// tests a chosen file's header and length (rom/picture_check.h) and keeps its
// path; the writer reads the file again when it writes the ROM.
#include <QDir>

#include "data/slot_table.h"
#include "rom/picture_check.h"
#include "ui/core_message.h"
#include "ui/file_paths.h"
#include "ui/main_window.h"

namespace rinkedit {
namespace {

// The most bytes a picture may have in the slot: its size, but 43,080 for slot
// 43, whose last four bytes hold the start of slot 44's picture. Shown in the
// caption and the dialog title, so that the number told is the one tested.
QString Bytes(int slot) {
  return QString::number(SlotCapacity(slot));
}

}  // namespace

void MainWindow::cb_BPEG_Click() {
  ShowSlot(cb_BPEG->currentIndex() + 1);
}

void MainWindow::ShowSlot(int slot) {
  if (slot < 1 || slot > layout::kSlotCount) return;
  lbl_BPEGfile->setText(ShownPath(state_.model.slot_file(slot)));
  lbl_BPEGfile->setToolTip(lbl_BPEGfile->text());
  // Team logos are repacked by the writer: no size limit to show.
  lbl_bpegbytes->setText(layout::IsLogoSlot(slot) ? QString()
                                                  : Bytes(slot) + QStringLiteral(" bytes"));
}

void MainWindow::cmd_selectBPEG_Click() {
  const int slot = cb_BPEG->currentIndex() + 1;
  if (slot < 1 || slot > layout::kSlotCount) return;
  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Load file for ") +
                 QString::fromStdString(state_.model.slot(slot).label) +
                 QStringLiteral(", at most") + Bytes(slot) + QStringLiteral(" bytes");
  dialog.mask = QStringLiteral("*");  // every file, also one without an extension
  dialog.folder = QDir::currentPath();
  const QString chosen = platform_.OpenFile(dialog);
  if (!NamesFile(chosen)) return;

  // A refused file leaves the earlier choice and both captions as they were.
  if (const std::optional<CoreError> refusal =
          CheckPicture(slot, state_.model.slot(slot), FilePath(chosen))) {
    platform_.ShowMessage(PictureRefusalBox(*refusal));
    return;
  }
  editor_.SetSlotFile(slot, ModelPath(chosen));
}

}  // namespace rinkedit
