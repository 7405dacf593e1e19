/*
 * Moves players between the model and a CSV file picked in a dialog. Both directions first store
 * the field being edited, then ask for a file, and stop quietly when none is named. Export writes
 * from the model and reports how many named players it holds. Import works on a separate model,
 * counts what differs from the current one, then hands it to the editor. A failure in either
 * direction shows a refusal and ends there.
 */
#include "ui/actions/players_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <utility>
#include <vector>

#include "edit/step_names.h"
#include "rom/layout.h"
#include "ui/actions/roster_actions.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/status_note.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "values/players_csv.h"

namespace rinkedit {

PlayersFileActions::PlayersFileActions(const PageContext& context, const EditorState& state,
                                       QWidget* window)
    : QObject(window), context_(context), state_(state), window_(window) {
  // Both actions are children of the window, as is this object, so Qt deletes them together with
  // it.
  act_export = new QAction(tr("Export &players…"), window);
  act_export->setObjectName(QStringLiteral("act_exportplayers"));
  act_export->setToolTip(tr("Write every named player to a CSV file for spreadsheet programs"));
  act_import = new QAction(tr("Import pla&yers…"), window);
  act_import->setObjectName(QStringLiteral("act_importplayers"));
  act_import->setToolTip(
      tr("Read players from a CSV file: rows by Team and Slot, only the columns it has"));
  connect(act_export, &QAction::triggered, this, &PlayersFileActions::ExportPlayers);
  connect(act_import, &QAction::triggered, this, &PlayersFileActions::ImportPlayers);
}

void PlayersFileActions::ExportPlayers() {
  context_.fields.StoreFieldBeingEdited();
  SaveFileRequest dialog;
  dialog.title = tr("Export players");
  dialog.mask = QStringLiteral("*.csv");
  dialog.description = tr("Players spreadsheet (CSV)");
  dialog.default_suffix = QStringLiteral("csv");
  const QString chosen = context_.platform.SaveFile(dialog);
  if (!NamesFile(chosen)) return;
  // Read through the state reference at each export, so the path is that of the ROM loaded now,
  // not the one loaded when the actions were made.
  const std::vector<InputFile> inputs = {{FilePath(state_.loaded_path), "the loaded ROM"}};
  if (Status saved = SavePlayers(FilePath(chosen), context_.model, inputs); !saved) {
    context_.platform.ShowRefusal(
        {tr("Players not exported"), tr("The players spreadsheet was not written:\r%1")
                                         .arg(MessageText(saved.error().message))});
    return;
  }
  int named = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      // A player with an empty name is not counted, and teams and players both count from 1.
      if (!context_.model.team(t).player(p).name.empty()) ++named;
    }
  }
  ShowStatusNote(window_, tr("Exported %1 to %2")
                              .arg(PlayerCountText(static_cast<std::size_t>(named)),
                                   QFileInfo(chosen).fileName()));
}

void PlayersFileActions::ImportPlayers() {
  context_.fields.StoreFieldBeingEdited();
  OpenFileRequest dialog;
  dialog.title = tr("Import players");
  dialog.mask = QStringLiteral("*.csv");
  dialog.description = tr("Players spreadsheet (CSV)");
  dialog.folder = QDir::currentPath();
  const QString chosen = context_.platform.OpenFile(dialog);
  if (!NamesFile(chosen)) return;
  // The result holds a model of its own; the editor's model stays as it is until ApplyLeagueChange
  // below.
  CoreResult<PlayersImport> imported = ImportPlayersFile(FilePath(chosen), context_.model);
  if (!imported) {
    context_.platform.ShowRefusal(
        {tr("Players not imported"),
         tr("%1 was not imported:\r%2\r\rNothing was changed.")
             .arg(QFileInfo(chosen).fileName(), MessageText(Describe(imported.error())))});
    return;
  }
  // What the file changed, counted before the model takes it.
  int changed = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      // Whole players are compared, so a row that repeats the model's values counts as read but
      // not as changed: 30 rows that alter 2 players give 30 read, 2 changed.
      if (imported->model.team(t).player(p) != context_.model.team(t).player(p)) ++changed;
    }
  }
  PlayersImport& read = *imported;
  const QString name = QFileInfo(chosen).fileName();
  std::vector<std::string> note = {
      tr("Imported %1: %2 read, %3 changed")
          .arg(name, PlayerCountText(static_cast<std::size_t>(read.rows)))
          .arg(changed)
          .toStdString()};
  // These lines are made from read.model, so they must be built before it is moved into the
  // editor.
  for (std::string& line : DescribeMadeGoalkeepers(read.model, read.made_goalkeepers)) {
    note.push_back(std::move(line));
  }
  context_.editor.ApplyLeagueChange(std::move(read.model),
                                    ImportPlayersStepName(name.toStdString()));
  ShowStatusLines(window_, note);
}

}  // namespace rinkedit
