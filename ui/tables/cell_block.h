// The cells a copy takes and the cell a paste starts from, for the tables of
// players (the roster table and the league table), in the order the view shows.
#pragma once

#include <QModelIndex>
#include <optional>

#include "edit/pasted_text.h"

class QItemSelectionModel;

namespace rinkedit {

// The smallest block of rows and columns that holds every selected cell
// (edit/pasted_text.h); nothing when no cell is selected.
std::optional<CellBlock> SelectedBlock(const QItemSelectionModel& selection, int column_count);

// The top-left selected cell, else the current cell (row -1 when there is none).
PasteAnchor AnchorOfPaste(const QItemSelectionModel& selection);

}  // namespace rinkedit
