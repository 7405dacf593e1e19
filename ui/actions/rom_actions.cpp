/*
 * Drives loading and saving of the ROM through dialogs. Opening goes from ChooseRom to Open, which
 * hands the path to OpenRomFile and shows the result; the start-up loop and the load button share
 * that route. Saving goes through SaveToOutput, whether a click or the save question started it,
 * and ends in SaveOutputFile. The text of output_label_ records the chosen output, while state_
 * holds the loaded image, path and identity. OutputRefusal serves the output dialog, the save
 * question and its wording; SaveToOutput itself tests only for the loaded ROM.
 */
#include "ui/actions/rom_actions.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <optional>

#include "base/output_file.h"
#include "patch/patch.h"
#include "patch/patch_file.h"
#include "ui/actions/rom_saving.h"
#include "ui/actions/save_questions.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/status_note.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "ui/widgets/rom_identity.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

constexpr const char* kRomMask = "*.ROM;*.jag";

}  // namespace

RomActions::RomActions(const PageContext& context, EditorState& state, QWidget* parent)
    : FrameActions(context, parent, "fr5", tr("ROM")), state_(state) {
  // The base constructor has already made the group box, so frame() is valid here.
  CreateFrame();
}

// The AddButton calls run in the order load, output, save, and that order becomes TabOrder; the
// grid positions below do not affect it.
void RomActions::CreateFrame() {
  QGroupBox* rom = frame();
  load_button_ = AddButton("cmd_input", tr("Load ROM..."), [this] { cmd_input_Click(); });
  input_label_ = PathLabel(rom, "lbl_input");
  // Routes the label's tooltip events through eventFilter, which fills in the checksums.
  input_label_->installEventFilter(this);
  output_button_ = AddButton("cmd_output", tr("Output ROM..."), [this] { cmd_output_Click(); });
  output_label_ = PathLabel(rom, "lbl_output");
  save_button_ = AddButton("cmd_save", tr("Save ROM"), [this] { cmd_save_Click(); });
  save_button_->setToolTip(
      tr("Write the edited ROM to the output file (%1)")
          .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
  auto* grid = new QGridLayout(rom);
  grid->addWidget(load_button_, 0, 0);
  grid->addWidget(input_label_, 0, 1);
  grid->addWidget(output_button_, 1, 0);
  grid->addWidget(output_label_, 1, 1);
  grid->addWidget(save_button_, 1, 2);
  grid->setColumnStretch(1, 1);
}

QString RomActions::ChooseRom() {
  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Load Mardo ROM");
  dialog.mask = QLatin1String(kRomMask);
  dialog.folder = QDir::currentPath();
  const QString chosen = context_.platform.OpenFile(dialog);
  const bool names_folder = chosen.endsWith(QLatin1Char('\\')) || chosen.endsWith(QLatin1Char('/'));
  // A cancelled dialog, a path ending in a separator and a missing file all give the same empty
  // text, so callers need only one test.
  if (chosen.isEmpty() || names_folder || !QFileInfo::exists(chosen)) return {};
  return chosen;
}

Answer<OpenedRom> RomActions::Open(const QString& path) {
  Answer<OpenedRom> opened = OpenRomFile(path, state_, context_.editor);
  // A refusal returns before the label is touched, so it goes on naming the ROM that is still
  // loaded.
  if (!opened) return opened;
  input_label_->setText(path);
  // This also clears the previous ROM's checksums from the tooltip.
  input_label_->setToolTip(path);  // with the file's checksums once it is hovered
  // Shown until the next message; a load without warnings clears the last one.
  ShowStatusLines(frame(), opened->warnings);
  return opened;
}

bool RomActions::eventFilter(QObject* watched, QEvent* event) {
  // The checksums are worked out for the first tooltip, not at every load.
  if (watched == input_label_ && event->type() == QEvent::ToolTip && state_.image) {
    input_label_->setToolTip(
        (QStringList{state_.loaded_path} + IdentityLines(state_.LoadedIdentity()))
            .join(QLatin1Char('\n')));
  }
  // The base returns false, so the event still reaches the label, which then shows the text just
  // set.
  return FrameActions::eventFilter(watched, event);
}

bool RomActions::OpenFirstRom() {
  // No window without a ROM: ask until one is accepted or the user gives up.
  for (;;) {
    const QString path = ChooseRom();
    // A new box each round, so the reason for one refused file does not show again after a later
    // round in which no file was chosen.
    MessageRequest box;
    if (!path.isEmpty()) {
      const Answer<OpenedRom> opened = Open(path);
      if (opened) return true;
      box.detail = QStringLiteral("File: %1\rReason: %2").arg(path, opened.error().reason);
    }
    box.title = QStringLiteral("Program needs a valid ROM to run!");
    box.prompt = QStringLiteral(
        "No valid ROM! Select another or exit the program.\rSo, do you want to load a ROM?");
    box.buttons = MessageButtons::RetryCancel;
    box.icon = MessageIcon::Error;
    // Any answer but Retry ends the loop without a ROM.
    if (context_.platform.ShowMessage(box) != MessageAnswer::Retry) return false;
  }
}

void RomActions::cmd_input_Click() {
  // Answering Discard here throws nothing away yet: the edits last until Open succeeds, so a No
  // below, a cancelled dialog or a refused file still leaves them in the editor.
  if (!SaveChangesFirst()) return;
  MessageRequest confirm;
  confirm.title = QStringLiteral("Open new file - please note!");
  confirm.prompt = QStringLiteral(
      "Please note that opening another rom\rwill invalidate all your current work!\rMake sure "
      "you save your work first!\rSo, are you sure you want to load a new ROM?");
  confirm.buttons = MessageButtons::YesNo;
  confirm.icon = MessageIcon::Question;
  if (context_.platform.ShowMessage(confirm) != MessageAnswer::Yes) return;
  const QString path = ChooseRom();
  if (path.isEmpty()) return;
  const Answer<OpenedRom> opened = Open(path);
  if (!opened) {
    context_.platform.ShowRefusal(
        {QStringLiteral("ROM not loaded"),
         QStringLiteral("This file was not loaded:\r%1\r\r%2\r\rThe editor goes on with the ROM "
                        "it had, your edits included.")
             .arg(path, opened.error().reason),
         MessageIcon::Information});
    return;
  }
  if (opened->dropped_pictures.isEmpty()) return;
  MessageRequest box;
  box.title = tr("Pictures dropped");
  box.prompt = tr("These chosen pictures do not fit the ROM just loaded and were taken out of "
                  "their slots:\r%1")
                   .arg(opened->dropped_pictures.join(QLatin1Char('\r')));
  box.icon = MessageIcon::Information;
  context_.platform.ShowMessage(box);
}

void RomActions::PressSave() {
  if (!save_button_->isEnabled()) return;
  save_button_->setFocus(Qt::ShortcutFocusReason);
  // click() runs cmd_save_Click before it returns, so the focus has to move first.
  save_button_->click();
}

// Only records where a save will go; no file is written here.
void RomActions::cmd_output_Click() {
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
  dialog.refuse = [this](const QString& path) { return OutputRefusal(path); };
  const QString chosen = context_.platform.SaveFile(dialog);
  // Without a named file the earlier output, if there was one, stays chosen. Callers must
  // therefore look at the label again after this returns.
  if (!NamesFile(chosen)) return;
  output_label_->setText(chosen);
  output_label_->setToolTip(chosen);
}

void RomActions::cmd_save_Click() {
  SaveToOutput();
}

bool RomActions::SaveToOutput() {
  if (output_label_->text().isEmpty()) cmd_output_Click();
  const QString output = output_label_->text();
  // Still empty means the output dialog was left without a choice, which counts as not saved.
  if (output.isEmpty() || !state_.image) return false;

  // The output chosen may have become the loaded ROM since (a ROM loaded
  // from it). A patch's loaded file that changed the save itself refuses.
  if (const std::optional<Refusal> refusal = LoadedRomRefusal(output)) {
    context_.platform.ShowRefusal(*refusal);
    return false;
  }
  if (!ConfirmSave(state_, context_.editor, context_.platform)) {
    return false;
  }

  // The save handles no events until it is done.
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const Answer<> saved = SaveOutputFile(output, state_, context_.editor);
  // Override cursors stack, so each one set needs one restore. It comes before the result is
  // looked at, so that no message box opens under the wait cursor and the refused path does not
  // leave it on.
  QApplication::restoreOverrideCursor();
  if (!saved) {
    context_.platform.ShowRefusal(saved.error());
    return false;
  }
  MessageRequest box;
  box.title = QStringLiteral("OSSOM!");
  box.prompt = QStringLiteral("File created successfully!");
  box.icon = MessageIcon::Information;
  context_.platform.ShowMessage(box);
  return true;
}

bool RomActions::SaveChangesFirst() {
  // Must come before the isClean test: storing the field can itself make the first unsaved change,
  // which would otherwise be passed over.
  context_.fields.StoreFieldBeingEdited();
  if (context_.editor.history().isClean()) return true;
  MessageRequest ask;
  ask.title = QStringLiteral("rinkedit");
  ask.prompt = QStringLiteral("Save changes?\r") + SaveTargetText();
  ask.buttons = MessageButtons::SaveDiscardCancel;
  ask.icon = MessageIcon::Question;
  switch (context_.platform.ShowMessage(ask)) {
    case MessageAnswer::Discard:
      return true;
    case MessageAnswer::Save:
      // An output a save cannot write is chosen anew first, as the question
      // said. A refused or cancelled save keeps the work, and the window, open.
      if (!output_label_->text().isEmpty() && OutputRefusal(output_label_->text())) {
        cmd_output_Click();
        // Checked again because the dialog may have been cancelled, which leaves the same
        // unwritable output in the label. The save is then given up and the caller stops.
        if (OutputRefusal(output_label_->text())) return false;
      }
      return SaveToOutput();
    // Cancel, like any other answer, stops the caller.
    default:
      return false;
  }
}

std::optional<Refusal> RomActions::LoadedRomRefusal(const QString& output) const {
  // The loaded ROM is never overwritten, whichever text names it.
  const QString input = state_.loaded_path;
  if (OutputIsInput(FilePath(output), FilePath(input))) {
    Refusal refusal(QStringLiteral("No can do, chief!"),
                    QStringLiteral("Output file can't be the input!"));
    // The reason the command line gives, naming both files.
    if (const Result<OutputPlace> checked =
            CheckOutput(FilePath(output), {{FilePath(input), "the loaded ROM"}});
        !checked) {
      // The longer reason is added only if CheckOutput refuses too; otherwise the refusal stands
      // with its short text.
      refusal.reason += QStringLiteral("\r") + QString::fromStdString(checked.error().message);
    }
    return refusal;
  }
  return std::nullopt;
}

std::optional<Refusal> RomActions::OutputRefusal(const QString& output) const {
  // The loaded ROM is ruled out first, for ROM and patch outputs alike; the test below applies
  // only to patch names.
  if (std::optional<Refusal> refusal = LoadedRomRefusal(output)) return refusal;
  const std::optional<PatchKind> patch = PatchKindOfName(FilePath(output));
  // Compares only against an identity that has already been worked out. Until then a patch name
  // passes here and the decision is left to the save itself.
  if (patch && state_.loaded_identity) {
    if (const std::optional<Error> problem =
            PatchOriginalProblem(*patch, FilePath(state_.loaded_path), *state_.loaded_identity)) {
      return Refusal(tr("Patch not possible"),
                     tr("A patch goes from the loaded ROM file:\r%1\r\rChoose a ROM to write, "
                        "or load the ROM again.")
                         .arg(MessageText(problem->message)));
    }
  }
  return std::nullopt;
}

QString RomActions::SaveTargetText() const {
  const QString output = output_label_->text();
  // Handled first, so that the checks below are given a real path.
  if (output.isEmpty()) return tr("Save asks for the output file first.");
  if (const std::optional<Refusal> refusal = OutputRefusal(output)) {
    return tr("Save asks for another output file first: %1 cannot be written.\r%2")
        .arg(QFileInfo(output).fileName(), refusal->reason);
  }
  // A name without a patch kind is described as a ROM: /roms/new.rom gives "Save writes the ROM
  // new.rom (in /roms)."
  const std::optional<PatchKind> patch = PatchKindOfName(FilePath(output));
  const QString kind = patch ? tr("%1 patch").arg(QLatin1String(PatchKindName(*patch))) : tr("ROM");
  const QFileInfo file(output);
  return tr("Save writes the %1 %2 (in %3).").arg(kind, file.fileName(), file.path());
}

}  // namespace rinkedit
