// The values file's actions, frame fr6: Export values (cmd_savevalues) writes
// every value to a text file and says what an import of it could not carry
// back; Import values (cmd_loadvalues) and File → Import part of values read
// one into a copy of the model (values/values_reader.h), so that the editor
// takes the new model, as one undo step, only once the whole file has been
// read: a refused file changes nothing.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ui/actions/frame_actions.h"
#include "ui/edit/editor_state.h"
#include "values/values_parts.h"
#include "values/values_reader.h"

namespace rinkedit {

class ValuesFileActions : public FrameActions {
  Q_OBJECT

 public:
  // Makes the frame fr6 in `parent`; the actions live as long as the frame.
  // `state` gives the loaded ROM file, which an export never replaces.
  ValuesFileActions(const PageContext& context, const EditorState& state, QWidget* parent);

  void cmd_savevalues_Click();
  void cmd_loadvalues_Click();
  // A values file read and checked whole, as by cmd_loadvalues_Click but
  // without its two warnings, then the teams and the parts of them to take
  // (values/values_parts.h) as one step; the rest stays. The status bar says
  // what was taken.
  void ImportPartOfValues();

 private:
  struct ReadValues {
    ImportedValues imported;
    QString name;  // the file's name, without its folder
  };
  // The file the user chooses, read whole; nothing when the dialog was
  // cancelled or the file refused (the refusal shown).
  std::optional<ReadValues> ReadValuesFile();
  // `model` as one step named `step`, with the goalkeeper rule; the status bar
  // says `said`, then `notes`, and names the players the rule made goalkeepers.
  void Take(EditorModel model, const std::string& step, const QString& said,
            const std::vector<std::string>& notes = {});
  // "Import values?", then the warning; false when the user said No.
  bool AskToImport();
  // The text an imported file holds that the import skipped, in one box; the
  // named players it leaves out of their rosters, in one box; and each
  // picture path it cleared, with the slot it was meant for.
  void TellWhatWasLeftOut(const ImportedValues& imported);
  // `problems` in one information box, `prompt`'s %1 their sentences a line each; none for none.
  void TellInOneBox(const QString& title, const QString& prompt,
                    const std::vector<CoreError>& problems);
  // The teams and parts to take of an imported file, or nothing on Cancel.
  std::optional<ValuesChoice> ChooseValuesPart();

  const EditorState& state_;
};

}  // namespace rinkedit
