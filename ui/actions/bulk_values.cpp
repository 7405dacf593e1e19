#include "ui/actions/bulk_values.h"

#include <QObject>

#include "edit/step_names.h"
#include "rom/bulk_change.h"
#include "ui/edit/field_text.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/platform.h"
#include "ui/tables/roster_model.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {
namespace {

// A value of the selection: where it is and the byte stored there.
struct Value {
  RosterModel* roster;
  int row;
  int column;
  int stored;
};

const Player& PlayerOf(const Value& v) {
  return v.roster->TeamData().player(v.row + 1);
}

int StatOf(const Value& v) {
  return RosterModel::ColumnStat(v.column);
}

bool IsRating(const Value& v) {
  return v.roster->CellKind(v.row, v.column) == RosterModel::Kind::kRating;
}

// A byte as a cell of the value's column reads it: a rating as its list shows
// it, a number as stored.
QString CellText(const Value& v, int byte) {
  if (!IsRating(v)) return QString::number(byte);
  return byte < kRatingEntries ? RatingText(byte) : StoredValueText(byte);
}

// How the dialog says the values are read, for the selection's kinds of value.
QString ReadingNote(const std::vector<Value>& values) {
  int ratings = 0;
  int unlisted = 0;
  for (const Value& v : values) {
    if (!IsRating(v)) continue;
    ++ratings;
    if (v.stored >= kRatingEntries) ++unlisted;
  }
  if (ratings == 0) return {};
  QString note = QObject::tr(
                     "Ratings change as their cells show them (%1 to %2): each takes "
                     "the entry that reads the result, or the nearest within the list.")
                     .arg(RatingShown(0))
                     .arg(RatingShown(kRatingEntries - 1));
  if (unlisted != 0) {
    note += QLatin1Char(' ') +
            (unlisted == 1 ? QObject::tr("1 rating whose byte no entry reads keeps it unless set.")
                           : QObject::tr("%1 ratings whose byte no entry reads keep it unless set.")
                                 .arg(unlisted));
  }
  return note;
}

}  // namespace

void ChangeSelectedValues(const std::vector<RosterCell>& cells, ModelEditor& editor,
                          Platform& platform) {
  std::vector<Value> values;
  for (const auto& [roster, cell] : cells) {
    if (roster == nullptr || !cell.isValid()) continue;
    const RosterModel::Kind kind = roster->CellKind(cell.row(), cell.column());
    if (kind != RosterModel::Kind::kNumber && kind != RosterModel::Kind::kRating) continue;
    values.push_back(
        {roster, cell.row(), cell.column(), roster->StoredValue(cell.row(), cell.column())});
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
  request.note = ReadingNote(values);
  request.preview = [&values](const BulkChange& change) {
    BulkPreview preview;
    for (const Value& v : values) {
      const int changed = BulkChanged(PlayerOf(v), StatOf(v), change);
      if (changed == v.stored) continue;
      if (preview.altered++ == 0) {
        preview.first = QObject::tr("team %1 player %2 %3: %4 -> %5")
                            .arg(v.roster->team())
                            .arg(v.row + 1)
                            .arg(StatText(StatOf(v), IsGoalkeeper(PlayerOf(v))))
                            .arg(CellText(v, v.stored), CellText(v, changed));
      }
    }
    return preview;
  };
  const std::optional<BulkChange> change = platform.AskBulkChange(request);
  if (!change) return;
  // Every value from the model as it was: a stored one changes others (a
  // skater's stat 5).
  std::vector<int> changed;
  for (const Value& v : values) changed.push_back(BulkChanged(PlayerOf(v), StatOf(v), *change));
  const ModelEdits::Group step(editor, ChangeValuesStepName(request.preview(*change).altered));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    if (changed[i] != v.stored) v.roster->StoreValue(v.row, v.column, changed[i]);
  }
}

}  // namespace rinkedit
