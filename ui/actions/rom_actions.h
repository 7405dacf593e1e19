// The ROM's actions, frame fr5: Load ROM (cmd_input), the output file
// (cmd_output, shown in lbl_output) and Save ROM (cmd_save), which writes the
// edited ROM or a patch to it (rom_saving.h); lbl_input shows the loaded ROM
// file, its size and checksums in the tooltip. Start-up opens the first ROM
// here too. Every refusal is shown and changes nothing, the edits included.
#pragma once

#include <QString>
#include <optional>

#include "ui/actions/frame_actions.h"
#include "ui/actions/rom_opening.h"
#include "ui/edit/editor_state.h"
#include "ui/platform/refusal.h"

class QLabel;
class QPushButton;

namespace rinkedit {

class RomActions : public FrameActions {
  Q_OBJECT

 public:
  // Makes the frame fr5 in `parent`; the actions live as long as the frame.
  // `state` is the one the context's model belongs to.
  RomActions(const PageContext& context, EditorState& state, QWidget* parent);

  // Start-up's ROM-required loop: asks for a ROM until one is accepted, or
  // the user gives up (false).
  bool OpenFirstRom();

  // Asks "Save changes?" first while there are unsaved changes, then before
  // opening another ROM; a refused file is named with the reason, and chosen
  // pictures that do not fit the new ROM are named as dropped.
  void cmd_input_Click();
  void cmd_output_Click();
  void cmd_save_Click();
  // Ctrl+S and the menu: as a click on Save, which first takes the focus, so
  // that a field being edited stores its value before the save reads the model.
  void PressSave();

  // With unsaved changes, "Save changes?" naming the output a save writes;
  // Save saves. True when the caller may go on (saved, discarded or nothing
  // to save); false on Cancel or a save refused or cancelled.
  bool SaveChangesFirst();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateFrame();
  // The open dialog's choice: an existing file, or an empty text.
  QString ChooseRom();
  // Opens `path` (rom_opening.h): an accepted file is shown in lbl_input,
  // and its warnings in the status bar. The refusal is for the caller to word.
  Answer<OpenedRom> Open(const QString& path);
  // Saves to the output file, asking for one when none is chosen, and asking
  // before a save that would leave named players out or write what edits since
  // the load brought in as it stands (save_questions.h). True when written.
  bool SaveToOutput();
  // Why a save to `output` cannot work, known before it is tried: it is the
  // loaded ROM (LoadedRomRefusal), or a patch whose loaded ROM file is no
  // longer as loaded (which reads that file).
  std::optional<Refusal> LoadedRomRefusal(const QString& output) const;
  std::optional<Refusal> OutputRefusal(const QString& output) const;
  // "Save writes the BPS patch league.bps (in /home/me).", or that Save asks
  // for an output file first, and why.
  QString SaveTargetText() const;

  EditorState& state_;
  QPushButton* load_button_ = nullptr;    // cmd_input
  QLabel* input_label_ = nullptr;         // lbl_input
  QPushButton* output_button_ = nullptr;  // cmd_output
  QLabel* output_label_ = nullptr;        // lbl_output: the output file's path
  QPushButton* save_button_ = nullptr;    // cmd_save
};

}  // namespace rinkedit
