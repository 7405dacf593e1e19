#include "ui/actions/bulk_values.h"

#include <QObject>

#include "edit/step_names.h"
#include "rom/bulk_change.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/platform.h"
#include "ui/tables/roster_model.h"

namespace rinkedit {

void ChangeSelectedValues(const std::vector<RosterCell>& cells, ModelEditor& editor,
                          Platform& platform) {
  struct Value {
    RosterModel* roster;
    int row;
    int column;
    int stored;
    int most;
  };
  std::vector<Value> values;
  for (const auto& [roster, cell] : cells) {
    if (roster == nullptr || !cell.isValid()) continue;
    const RosterModel::Kind kind = roster->CellKind(cell.row(), cell.column());
    if (kind != RosterModel::Kind::kNumber && kind != RosterModel::Kind::kRating) continue;
    const Player& player = roster->TeamData().player(cell.row() + 1);
    values.push_back({roster, cell.row(), cell.column(),
                      roster->StoredValue(cell.row(), cell.column()),
                      BulkLimit(player, RosterModel::ColumnStat(cell.column()))});
  }
  if (values.empty()) {
    platform.ShowRefusal({QObject::tr("Change values"),
                          QObject::tr("Select cells of number or rating columns (the stats and "
                                      "ratings) to change them."),
                          MessageIcon::Information});
    return;
  }
  BulkChangeRequest request;
  request.title = QObject::tr("Change values");
  request.cells = static_cast<int>(values.size());
  request.preview = [&values](const BulkChange& change) {
    int altered = 0;
    for (const Value& v : values) altered += ChangedValue(v.stored, change, v.most) != v.stored;
    return altered;
  };
  const std::optional<BulkChange> change = platform.AskBulkChange(request);
  if (!change) return;
  const ModelEdits::Group step(editor, ChangeValuesStepName(request.preview(*change)));
  for (const Value& v : values) {
    const int changed = ChangedValue(v.stored, *change, v.most);
    if (changed != v.stored) v.roster->StoreValue(v.row, v.column, changed);
  }
}

}  // namespace rinkedit
