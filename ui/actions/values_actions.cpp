/*
 * Writes the league's values to a text file and reads them back, whole or in part. An import first
 * reads the file into a model of its own, then tells what was skipped, left out or cleared, and
 * last hands a finished model to Take, which applies it as one undo step; leaving at an earlier
 * point keeps the league as it is. Both imports share these stages and differ in the model they
 * pass on: the file's own, or the current one with the chosen values taken over.
 */
#include "ui/actions/values_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "base/problem_words.h"
#include "edit/step_names.h"
#include "rom/league_rules.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/status_note.h"
#include "ui/platform/core_message.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "values/export_losses.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {

ValuesFileActions::ValuesFileActions(const PageContext& context, const EditorState& state,
                                     QWidget* parent)
    : FrameActions(context, parent, "fr6", tr("Values file")), state_(state) {
  auto* column = new QVBoxLayout(frame());
  column->addWidget(
      AddButton("cmd_savevalues", tr("Export values..."), [this] { cmd_savevalues_Click(); }));
  column->addWidget(
      AddButton("cmd_loadvalues", tr("Import values..."), [this] { cmd_loadvalues_Click(); }));
  column->addStretch();
}

void ValuesFileActions::cmd_savevalues_Click() {
  SaveFileRequest dialog;
  dialog.title = QStringLiteral("Select values file for save");
  dialog.mask = QStringLiteral("*.txt");
  dialog.description = QStringLiteral("Text file");
  dialog.default_suffix = QStringLiteral("TXT");
  dialog.confirm_overwrite = true;
  const QString chosen = context_.platform.SaveFile(dialog);
  if (!NamesFile(chosen)) return;
  // The loaded ROM is never replaced by its values file.
  const std::vector<InputFile> inputs = {{FilePath(state_.loaded_path), "the loaded ROM"}};
  if (Status saved = SaveValues(FilePath(chosen), context_.model, inputs); !saved) {
    context_.platform.ShowRefusal(
        {tr("Values not exported"), tr("The values file was not written:\r%1")
                                        .arg(QString::fromStdString(saved.error().message))});
    return;
  }
  // What the file cannot carry back is said once, every value in the detail.
  const std::vector<std::string> losses = ExportLosses(context_.model);
  // The file is already written at this point, so losses are reported as information and not as a
  // failure; with none, the export ends without a message.
  if (losses.empty()) return;
  MessageRequest box;
  box.title = tr("Not every value fits the values file");
  box.prompt = tr("The values file was written, but an import of it would lose or move %1 of "
                  "its values.\rThe details name them.")
                   .arg(losses.size());
  for (const std::string& loss : losses) box.detail += QString::fromStdString(loss) + "\n";
  box.icon = MessageIcon::Information;
  context_.platform.ShowMessage(box);
}

void ValuesFileActions::cmd_loadvalues_Click() {
  // Both boxes come before the file dialog, so No ends the import with no file chosen.
  if (!AskToImport()) return;
  std::optional<ReadValues> read = ReadValuesFile();
  if (!read) return;
  TellWhatWasLeftOut(read->imported);
  // The model is moved out of the result, so it is handed over last; the name is a separate member
  // and stays readable.
  Take(std::move(read->imported.model), ImportStepName(read->name.toStdString()),
       tr("Imported %1").arg(read->name));
}

// Without the whole import's two warnings: a part changes only the values
// chosen, and only once the whole file has been read and checked.
void ValuesFileActions::ImportPartOfValues() {
  std::optional<ReadValues> read = ReadValuesFile();
  if (!read) return;
  const std::optional<ValuesChoice> choice = ChooseValuesPart();
  if (!choice) return;
  // Has to run before the telling, which shows whatever notes read->imported still holds.
  KeepNotesTaken(read->imported, *choice);
  TellWhatWasLeftOut(read->imported);
  // A part the file has no section for takes nothing, and is said so.
  std::vector<std::string> missing;
  for (const CoreError& part : PartsNotInFile(*choice, read->imported.sections)) {
    missing.push_back(Describe(part));
  }
  // Take applies a whole league, so the values not chosen must come along from the current model,
  // the first argument.
  Take(TakeValues(context_.model, read->imported.model, *choice),
       ImportPartStepName(read->name.toStdString()),
       tr("Imported %1 (from %2)")
           .arg(QString::fromStdString(DescribeValuesChoice(*choice)), read->name),
       missing);
}

// Two steps, the teams then their values; Cancel in the second goes back to
// the first, as it was left.
std::optional<ValuesChoice> ValuesFileActions::ChooseValuesPart() {
  ChoiceRequest teams;
  teams.title = tr("Import part of values");
  teams.prompt = tr("&Teams to take from the values file:");
  teams.count = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::string_view name = problem_words::ShownName(context_.model.team(t).name);
    teams.items.push_back(QStringLiteral("%1 %2").arg(t).arg(MessageText(std::string(name))));
  }

  ChoiceRequest parts;
  parts.title = tr("Import part of values");
  parts.prompt = tr("&Values of those teams to take:");
  parts.count = 0;
  for (int p = 0; p < kValuesPartCount; ++p) {
    const auto part = static_cast<ValuesPart>(p);
    const QString name = QString::fromLatin1(ValuesPartName(part));
    // The picture paths cover the image slots as a whole and not just the chosen teams, so this
    // part starts unselected; the others are put in initial and start selected.
    if (part == ValuesPart::kPictures) {
      parts.items.push_back(tr("%1 (the picture paths of all image slots)").arg(name));
    } else {
      parts.items.push_back(name);
      parts.initial.push_back(p);
    }
  }

  for (;;) {
    const std::optional<std::vector<int>> chosen_teams = context_.platform.ChooseItems(teams);
    if (!chosen_teams) return std::nullopt;
    // Kept so that the list of teams opens as it was left when Cancel on the values starts the
    // loop again.
    teams.initial = *chosen_teams;
    const std::optional<std::vector<int>> chosen_parts = context_.platform.ChooseItems(parts);
    if (!chosen_parts) continue;
    ValuesChoice choice;
    // Rows count from 0, as do the arrays of the choice: row 0 is team 1, and a row of the parts
    // list is the ValuesPart number itself.
    for (const int t : *chosen_teams) choice.teams[static_cast<std::size_t>(t)] = true;
    for (const int p : *chosen_parts) choice.parts[static_cast<std::size_t>(p)] = true;
    return choice;
  }
}

// The prompt has to carry a %1, where the problems go, one to a line. An empty list shows no box,
// so callers need not test for it.
void ValuesFileActions::TellInOneBox(const QString& title, const QString& prompt,
                                     const std::vector<CoreError>& problems) {
  if (problems.empty()) return;
  QStringList lines;
  for (const CoreError& problem : problems) lines << QString::fromStdString(Describe(problem));
  MessageRequest box;
  box.title = title;
  box.prompt = prompt.arg(lines.join(QStringLiteral("\r")));
  box.icon = MessageIcon::Information;
  context_.platform.ShowMessage(box);
}

void ValuesFileActions::TellWhatWasLeftOut(const ImportedValues& imported) {
  TellInOneBox(tr("Text skipped"), tr("The values file holds text the import skipped:\r%1"),
               imported.text_skipped);
  TellInOneBox(tr("Players left out"),
               tr("The values file leaves named players out of their rosters:\r%1"),
               imported.players_left_out);

  // Each picture path the import cleared, once, with the slot it was meant for.
  for (const ClearedPicture& cleared : imported.cleared_pictures) {
    Refusal refusal = PictureRefusal(cleared.problem);
    // Replaces whatever detail PictureRefusal gave. The path goes in last, once the slot has its
    // place, so a percent sign in it cannot be taken for a placeholder.
    refusal.detail = tr("[BPEG] entry of slot %1: %2\rThe entry was cleared.")
                         .arg(cleared.slot)
                         .arg(ShownPath(cleared.path));
    context_.platform.ShowRefusal(refusal);
  }
}

bool ValuesFileActions::AskToImport() {
  MessageRequest ask;
  ask.title = QStringLiteral("Import values?");
  ask.prompt = QStringLiteral(
      "Please note that importing values\rwill invalidate all your current work!\rMake sure you "
      "save your work first!\rSo, all ready?");
  ask.buttons = MessageButtons::YesNo;
  ask.icon = MessageIcon::Question;
  // This answer alone can stop the import; the box after it informs, and its answer is not looked
  // at.
  if (context_.platform.ShowMessage(ask) != MessageAnswer::Yes) return false;

  MessageRequest warn;
  warn.title = QStringLiteral("Proceed at your own risk!");
  warn.prompt = QStringLiteral(
      "Note that the file parser is a bit dumb.\rIt does minimal checking, so if you\rmade a "
      "mistake when editing the program\rmight crash or distort data!");
  warn.icon = MessageIcon::Information;
  context_.platform.ShowMessage(warn);

  return true;
}

// An empty result means Cancel or a file that could not be imported; the refusal has then been
// shown already, so callers simply return. The values read go into a separate model, and the
// league stays untouched until Take.
std::optional<ValuesFileActions::ReadValues> ValuesFileActions::ReadValuesFile() {
  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Select values file for load");
  dialog.mask = QStringLiteral("*.txt");
  dialog.description = QStringLiteral("Text file");
  dialog.folder = QDir::currentPath();
  const QString chosen = context_.platform.OpenFile(dialog);
  if (!NamesFile(chosen)) return std::nullopt;

  ImportResult imported = ImportValuesFile(FilePath(chosen), context_.model);
  if (!imported) {
    const QString reason = QString::fromStdString(Describe(imported.error()));
    context_.platform.ShowRefusal(
        IsInvalidValuesFile(imported.error())
            ? Refusal(QStringLiteral("*bzzzzzt*!"), QStringLiteral("Invalid file!\r") + reason)
            : Refusal(tr("Values not imported"),
                      tr("%1 was not imported:\r%2\r\rNothing was changed.").arg(chosen, reason)));
    return std::nullopt;
  }
  // Keeps the file name without its folder, for the step name and the status note.
  return ReadValues{std::move(imported).value(), QFileInfo(chosen).fileName()};
}

// Takes the model by value, since CloseGoalkeeperBlocks changes it in place before the editor gets
// it; undoing the step therefore takes back the import and the goalkeepers together.
void ValuesFileActions::Take(EditorModel model, const std::string& step, const QString& said,
                             const std::vector<std::string>& notes) {
  // The goalkeeper rule is part of the import: one step; the change shows the
  // imported model on every page.
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(model);
  // Described before the next line moves the model away; afterwards its contents can no longer be
  // relied on.
  const std::vector<std::string> lines = DescribeMadeGoalkeepers(model, made);
  context_.editor.ApplyLeagueChange(std::move(model), step);
  // The note says first what was imported, then the lines the caller passed in, then the
  // goalkeepers made.
  std::vector<std::string> note = {said.toStdString()};
  note.insert(note.end(), notes.begin(), notes.end());
  note.insert(note.end(), lines.begin(), lines.end());
  ShowStatusLines(frame(), note);
}

}  // namespace rinkedit
