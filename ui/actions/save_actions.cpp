// Choosing the output file and writing it: the edited ROM, or a BPS or IPS
// patch to it from the loaded ROM file.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "base/output_file.h"
#include "patch/patch.h"
#include "patch/patch_file.h"
#include "rom/league_check.h"
#include "rom/picture_source.h"
#include "rom/roster_gaps.h"
#include "save/patch_save.h"
#include "save/rom_save.h"
#include "ui/platform/file_paths.h"
#include "ui/window/main_window.h"

namespace rinkedit {

// Ctrl+S and the menu press Save as a click does: the button takes the focus
// first, so that a field being edited stores its value before the save reads
// the model.
void MainWindow::PressSave() {
  if (!save_button_->isEnabled()) return;
  save_button_->setFocus(Qt::ShortcutFocusReason);
  save_button_->click();
}

void MainWindow::cmd_output_Click() {
  SaveFileRequest dialog;
  dialog.title = QStringLiteral("Save Mardo ROM");
  dialog.mask = QStringLiteral("*.rom;*.jag");
  dialog.description = QStringLiteral("Jaguar ROM");
  dialog.default_suffix = QStringLiteral("ROM");
  // A patch against the loaded ROM file instead: the name's extension decides
  // what a save writes (PatchKindOfName), so a name and its kind never disagree.
  dialog.more_filters = {
      {QStringLiteral("BPS patch"), QStringLiteral("*.bps"), QStringLiteral("bps")},
      {QStringLiteral("IPS patch"), QStringLiteral("*.ips"), QStringLiteral("ips")},
  };
  dialog.confirm_overwrite = true;
  const QString chosen = platform_.SaveFile(dialog);
  if (!NamesFile(chosen)) return;
  output_label_->setText(chosen);
  output_label_->setToolTip(chosen);
}

void MainWindow::cmd_save_Click() {
  SaveToOutput();
}

// A roster ends at its first unnamed player: a save would drop the named
// players after one. The user hears which, and decides.
bool MainWindow::ConfirmRosterGaps() {
  const std::vector<RosterGap> gaps = FindRosterGaps(state_.model);
  if (gaps.empty()) return true;
  QStringList lines;
  for (const RosterGap& gap : gaps) {
    lines << QString::fromStdString(DescribeRosterGap(state_.model, gap));
  }
  MessageRequest box;
  box.title = tr("Players left out");
  box.prompt = tr("A roster ends at its first player without a name, so this save leaves out "
                  "named players:\r%1\r\rSave anyway?")
                   .arg(lines.join(QStringLiteral("\r")));
  box.buttons = MessageButtons::SaveAnywayCancel;
  box.icon = MessageIcon::Question;
  return platform_.ShowMessage(box) == MessageAnswer::Save;
}

bool MainWindow::ConfirmProblems() {
  QStringList lines;
  for (const Finding& finding :
       CheckLeague(state_.model, LeagueLimits{}, FilePictureSource{}, state_.load_warnings)) {
    switch (finding.kind) {
      // What a save would write all the same: the user decides.
      case FindingKind::kGoalkeeperBlock:
      case FindingKind::kUnlistedValue:
      case FindingKind::kLoadWarning:
        lines << QString::fromLatin1(DescribeFinding(finding));
        break;
      // Roster gaps were asked about just before; the writer refuses the
      // rest itself, with the reason (a full area, stat 1 of 255, a picture
      // it cannot read). Rules and notes never stop a save.
      default:
        break;
    }
  }
  if (lines.isEmpty()) return true;
  constexpr int kShown = 10;
  if (lines.size() > kShown) {
    const auto more = lines.size() - kShown;
    lines.resize(kShown);
    lines << tr("and %1 more (View > Check lists them all)").arg(more);
  }
  MessageRequest box;
  box.title = tr("Problems in the league");
  box.prompt = tr("The check finds problems in this league:\r%1\r\rSave anyway?")
                   .arg(lines.join(QStringLiteral("\r")));
  box.buttons = MessageButtons::SaveAnywayCancel;
  box.icon = MessageIcon::Question;
  return platform_.ShowMessage(box) == MessageAnswer::Save;
}

bool MainWindow::SaveToOutput() {
  if (output_label_->text().isEmpty()) cmd_output_Click();
  const QString output = output_label_->text();
  if (output.isEmpty() || !state_.image || !state_.loaded_identity) return false;

  // The loaded ROM is never overwritten, whichever text names it.
  const QString input = input_label_->text();
  if (OutputIsInput(FilePath(output), FilePath(input))) {
    MessageRequest box;
    box.title = QStringLiteral("No can do, chief!");
    box.prompt = QStringLiteral("Output file can't be the input!");
    // The reason the command line gives, naming both files.
    if (const Result<OutputPlace> checked =
            CheckOutput(FilePath(output), {{FilePath(input), "the loaded ROM"}});
        !checked) {
      box.prompt += QStringLiteral("\r") + QString::fromStdString(checked.error().message);
    }
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
    return false;
  }
  if (!ConfirmRosterGaps() || !ConfirmProblems()) return false;

  // The save builds the new image apart and handles no events until it is
  // done: the image and the model change only once the file is complete. A
  // patch goes from the loaded ROM file to the ROM a ROM save would write, and
  // the window then goes on from that ROM as after a ROM save.
  const std::optional<PatchKind> patch = PatchKindOfName(FilePath(output));
  EditorModel written = state_.model;
  Status saved;
  {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (!patch) {
      saved =
          SaveRom(FilePath(output), FilePath(input), *state_.image, written, FilePictureSource{});
    } else if (Result<SavedPatch> built = SavePatch(
                   FilePath(output), SaveInputs(FilePath(input), state_.model), *state_.image,
                   state_.model, FilePictureSource{}, [&](std::span<const std::uint8_t> target) {
                     return CreatePatchFromFile(*patch, FilePath(input), *state_.loaded_identity,
                                                target);
                   })) {
      state_.image = std::move(built->rom.image);
      written = std::move(built->rom.model);
    } else {
      saved = built.error();
    }
    QApplication::restoreOverrideCursor();
  }
  if (!saved) {
    MessageRequest box;
    box.title = patch ? tr("Patch not written") : tr("ROM not written");
    box.prompt = tr("%1 was not written:\r%2\r\rNothing was changed; your edits are kept.")
                     .arg(output, QString::fromStdString(saved.error().message));
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
    return false;
  }
  // The pages show the values as written (names blank-filled or cut), and the
  // window is unmodified until the next edit.
  // The ROM the window goes on from is the one written, which a load would
  // not warn of.
  state_.load_warnings.clear();
  editor_.AdoptSaved(std::move(written));
  MessageRequest box;
  box.title = QStringLiteral("OSSOM!");
  box.prompt = QStringLiteral("File created successfully!");
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
  return true;
}

}  // namespace rinkedit
