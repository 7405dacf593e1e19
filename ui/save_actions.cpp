// Choosing the output ROM and writing it.
#include <QApplication>
#include <QCursor>
#include <QShortcut>

#include "rom/picture_source.h"
#include "rom/rom_writer.h"
#include "ui/file_paths.h"
#include "ui/main_window.h"

namespace rinkedit {

void MainWindow::AddSaveShortcut() {
  // Ctrl+S presses Save as a click does: the button takes the focus first, so
  // that a field being edited stores its value before the save reads the model.
  auto* shortcut = new QShortcut(QKeySequence::Save, this);
  connect(shortcut, &QShortcut::activated, this, [this] {
    if (!cmd_save->isEnabled()) return;
    cmd_save->setFocus(Qt::ShortcutFocusReason);
    cmd_save->click();
  });
  cmd_save->setToolTip(
      tr("Write the edited ROM to the output file (%1)")
          .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
}

void MainWindow::cmd_output_Click() {
  SaveFileRequest dialog;
  dialog.title = QStringLiteral("Save Mardo ROM");
  dialog.mask = QStringLiteral("*.rom;*.jag");
  dialog.description = QStringLiteral("Jaguar ROM");
  dialog.default_suffix = QStringLiteral("ROM");
  dialog.confirm_overwrite = true;
  const QString chosen = platform_.SaveFile(dialog);
  if (!NamesFile(chosen)) return;
  lbl_output->setText(chosen);
  lbl_output->setToolTip(chosen);
}

void MainWindow::cmd_save_Click() {
  if (lbl_output->text().isEmpty()) cmd_output_Click();
  const QString output = lbl_output->text();
  if (output.isEmpty() || !state_.image) return;

  // The loaded ROM is never overwritten, whichever text names it.
  const QString input = lbl_input->text();
  if (OutputIsInput(FilePath(output), FilePath(input))) {
    MessageRequest box;
    box.title = QStringLiteral("No can do, chief!");
    box.prompt = QStringLiteral("Output file can't be the input!");
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
    return;
  }

  // The save builds the new image apart and handles no events until it is
  // done: the image and the model change only once the file is complete.
  Status saved;
  {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    saved = SaveRom(FilePath(output), FilePath(input), *state_.image, state_.model,
                    FilePictureSource{});
    QApplication::restoreOverrideCursor();
  }
  if (!saved) {
    MessageRequest box;
    box.title = tr("ROM not written");
    box.prompt = tr("%1 was not written:\r%2\r\rNothing was changed; your edits are kept.")
                     .arg(output, QString::fromStdString(saved.error().message));
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
    return;
  }
  ModelEdited();
  MessageRequest box;
  box.title = QStringLiteral("OSSOM!");
  box.prompt = QStringLiteral("File created successfully!");
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
}

}  // namespace rinkedit
