/*
 * Turns selected roster cells into team, player and column triples, keeps those that can change,
 * and asks the platform for one change to apply through the editor; without an answer nothing is
 * stored.
 */
#include "ui/actions/bulk_values.h"

#include <QObject>

#include "edit/bulk_values.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/platform.h"
#include "ui/tables/roster_model.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

void ChangeSelectedValues(const std::vector<RosterCell>& cells, ModelEditor& editor,
                          Platform& platform) {
  std::vector<ValueCell> selected;
  for (const auto& [roster, cell] : cells) {
    if (roster == nullptr || !cell.isValid()) continue;
    // Rows count from 0 and players from 1, so row 0 becomes player 1; the column passes through
    // as it is.
    selected.push_back({.team = roster->team(), .player = cell.row() + 1, .column = cell.column()});
  }
  const EditorModel& model = editor.model();
  const std::vector<ValueCell> values = ChangeableCells(model, selected);
  if (values.empty()) {
    platform.ShowRefusal(
        {QObject::tr("Change values"), Latin(kNoValuesToChange), MessageIcon::Information});
    return;
  }
  BulkChangeRequest request;
  request.title = QObject::tr("Change values");
  request.cells = static_cast<int>(values.size());
  request.note = Latin(BulkReadingNote(model, values));
  // The callback captures locals by reference, so it may run only until this function returns.
  request.preview = [&](const BulkChange& change) {
    const BulkChangePreview preview = PreviewBulkChange(model, values, change);
    return BulkPreview{.altered = preview.altered, .first = Latin(preview.first)};
  };
  const std::optional<BulkChange> change = platform.AskBulkChange(request);
  if (change) ApplyBulkChange(editor, values, *change);
}

}  // namespace rinkedit
