// Copied and pasted text laid over a table of players, the same way in the
// roster table and the league table. A copy is the selected block as the view
// shows it, whole rows with a first line of column names. A paste lands from
// the anchor cell down and to the right, or, after a first line of column
// names, in the columns it names from the anchor's row down.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/platform/refusal.h"
#include "ui/tables/cell_block.h"
#include "ui/tables/table_columns.h"

namespace rinkedit {

// The column a pasted header field names: its whole name, or (`by_part`)
// the start of a word of one name only, two letters or more, without regard
// to case; -1 for none.
int ColumnNamed(const TableColumns& columns, const QString& field, bool by_part = true);

// A pasted field and where it lands: a row of the view and a column of the table.
struct PlacedField {
  int view_row = 0;
  int column = 0;
  QString text;
};

struct PlacedPaste {
  std::vector<PlacedField> fields;
  // The fields of a first line of column names that name no column, quoted:
  // their columns are skipped.
  QStringList skipped;
};

// Lays `lines` (ParseTabSeparated) over a view of `view_rows` rows from
// `anchor` (invalid: the first cell). The first line names columns when at
// least half its fields name one and none of the others reads as a number;
// a line of one field names its column whole (a short text is a value). A
// data line's fields beyond such a header's land nowhere. Refused, and
// nothing lands, when the text has more lines than the view has rows from the
// anchor down, or, without column names, a line has more fields than the
// table has columns from the anchor to the right.
Answer<PlacedPaste> PlacePaste(std::vector<QStringList> lines, const TableColumns& columns,
                               int view_rows, const QModelIndex& anchor);

// What the status bar says of a paste stored: the columns `skipped` and the
// `notes` of cells stored otherwise than they read; empty when there are none.
QString PasteNote(const QStringList& skipped, const QStringList& notes);

// The lines a copy of `block` holds: `text` of each cell (a row of the view,
// a column), and first the column names where whole rows are selected.
std::vector<QStringList> CopiedLines(const CellBlock& block, const TableColumns& columns,
                                     const std::function<QString(int view_row, int column)>& text);

}  // namespace rinkedit
