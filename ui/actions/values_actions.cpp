// Exporting and importing the values file. The import reads into a copy of the
// model (values/values_reader.h): the editor takes the new model only once the
// whole file has been read, so a refused file changes nothing.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <string>
#include <vector>

#include "rom/league_rules.h"
#include "ui/platform/core_message.h"
#include "ui/platform/file_paths.h"
#include "ui/window/main_window.h"
#include "values/export_losses.h"
#include "values/values_parts.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {

void MainWindow::cmd_savevalues_Click() {
  SaveFileRequest dialog;
  dialog.title = QStringLiteral("Select values file for save");
  dialog.mask = QStringLiteral("*.txt");
  dialog.description = QStringLiteral("Text file");
  dialog.default_suffix = QStringLiteral("TXT");
  dialog.confirm_overwrite = true;
  const QString chosen = platform_.SaveFile(dialog);
  if (!NamesFile(chosen)) return;
  // The loaded ROM is never replaced by its values file.
  const std::vector<InputFile> inputs = {{FilePath(input_label_->text()), "the loaded ROM"}};
  if (Status saved = SaveValues(FilePath(chosen), state_.model, inputs); !saved) {
    MessageRequest box;
    box.title = tr("Values not exported");
    box.prompt = tr("The values file was not written:\r%1")
                     .arg(QString::fromStdString(saved.error().message));
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
    return;
  }
  // What the file cannot carry back is said once, every value in the detail.
  const std::vector<std::string> losses = ExportLosses(state_.model);
  if (losses.empty()) return;
  MessageRequest box;
  box.title = tr("Not every value fits the values file");
  box.prompt = tr("The values file was written, but an import of it would lose or move %1 of "
                  "its values.\rThe details name them.")
                   .arg(losses.size());
  for (const std::string& loss : losses) box.detail += QString::fromStdString(loss) + "\n";
  box.icon = MessageIcon::Information;
  platform_.ShowMessage(box);
}

void MainWindow::cmd_loadvalues_Click() {
  ImportValues(false);
}

void MainWindow::ImportPartOfValues() {
  ImportValues(true);
}

std::optional<ValuesChoice> MainWindow::ChooseValuesPart() {
  ValuesChoice choice;
  ChoiceRequest teams;
  teams.title = tr("Import part of values");
  teams.prompt = tr("&Teams to take from the values file:");
  teams.count = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    teams.items.push_back(
        QStringLiteral("%1 %2").arg(t).arg(MessageText(state_.model.team(t).name)));
  }
  const std::optional<std::vector<int>> chosen_teams = platform_.ChooseItems(teams);
  if (!chosen_teams) return std::nullopt;
  for (const int t : *chosen_teams) choice.teams[static_cast<std::size_t>(t)] = true;

  ChoiceRequest parts;
  parts.title = tr("Import part of values");
  parts.prompt = tr("&Values of those teams to take (pictures: every slot's picture path):");
  parts.count = 0;
  for (int p = 0; p < kValuesPartCount; ++p) {
    parts.items.push_back(QString::fromLatin1(ValuesPartName(static_cast<ValuesPart>(p))));
    if (static_cast<ValuesPart>(p) != ValuesPart::kPictures) parts.initial.push_back(p);
  }
  const std::optional<std::vector<int>> chosen_parts = platform_.ChooseItems(parts);
  if (!chosen_parts) return std::nullopt;
  for (const int p : *chosen_parts) choice.parts[static_cast<std::size_t>(p)] = true;
  return choice;
}

void MainWindow::ImportValues(bool part) {
  MessageRequest ask;
  ask.title = QStringLiteral("Import values?");
  ask.prompt = QStringLiteral(
      "Please note that importing values\rwill invalidate all your current work!\rMake sure you "
      "save your work first!\rSo, all ready?");
  ask.buttons = MessageButtons::YesNo;
  ask.icon = MessageIcon::Question;
  if (platform_.ShowMessage(ask) != MessageAnswer::Yes) return;

  MessageRequest warn;
  warn.title = QStringLiteral("Proceed at your own risk!");
  warn.prompt = QStringLiteral(
      "Note that the file parser is a bit dumb.\rIt does minimal checking, so if you\rmade a "
      "mistake when editing the program\rmight crash or distort data!");
  warn.icon = MessageIcon::Information;
  platform_.ShowMessage(warn);

  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Select values file for load");
  dialog.mask = QStringLiteral("*.txt");
  dialog.description = QStringLiteral("Text file");
  dialog.folder = QDir::currentPath();
  const QString chosen = platform_.OpenFile(dialog);
  if (!NamesFile(chosen)) return;

  ImportResult imported = ImportValuesFile(FilePath(chosen), state_.model);
  if (!imported) {
    const QString reason = QString::fromStdString(Describe(imported.error()));
    MessageRequest box;
    box.icon = MessageIcon::Error;
    if (IsInvalidValuesFile(imported.error())) {
      box.title = QStringLiteral("*bzzzzzt*!");
      box.prompt = QStringLiteral("Invalid file!\r") + reason;
    } else {
      box.title = tr("Values not imported");
      box.prompt = tr("%1 was not imported:\r%2\r\rNothing was changed.").arg(chosen, reason);
    }
    platform_.ShowMessage(box);
    return;
  }

  // Named players the player lines leave out of a roster, all in one box.
  if (const std::vector<CoreError>& left_out = imported.value().players_left_out;
      !left_out.empty()) {
    QStringList lines;
    for (const CoreError& problem : left_out) lines << QString::fromStdString(Describe(problem));
    MessageRequest box;
    box.title = tr("Players left out");
    box.prompt = tr("The values file leaves named players out of their rosters:\r%1")
                     .arg(lines.join(QStringLiteral("\r")));
    box.icon = MessageIcon::Information;
    platform_.ShowMessage(box);
  }

  // Each picture path the import cleared, once, with the slot it was meant for.
  for (const ClearedPicture& cleared : imported.value().cleared_pictures) {
    Refusal refusal = PictureRefusal(cleared.problem);
    refusal.detail = tr("[BPEG] entry of slot %1: %2\rThe entry was cleared.")
                         .arg(cleared.slot)
                         .arg(ShownPath(cleared.path));
    platform_.ShowRefusal(refusal);
  }
  // The goalkeeper rule is part of the import: one step; the change shows the
  // imported model on every page.
  EditorModel model = std::move(imported).value().model;
  QString step = tr("import of %1").arg(QFileInfo(chosen).fileName());
  if (part) {
    // The file was read and checked whole; only the chosen values are taken.
    const std::optional<ValuesChoice> choice = ChooseValuesPart();
    if (!choice) return;
    model = TakeValues(state_.model, model, *choice);
    step = tr("import of part of %1").arg(QFileInfo(chosen).fileName());
  }
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(model);
  ShowWarnings(DescribeMadeGoalkeepers(model, made));
  editor_.Import(std::move(model), step);
}

}  // namespace rinkedit
