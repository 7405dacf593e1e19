// The cells a copy takes and the cell a paste starts from, for the tables of
// players (the roster table and the league table), in the order the view shows.
#pragma once

#include <QModelIndex>
#include <optional>

class QItemSelectionModel;

namespace rinkedit {

// The smallest block of rows and columns that holds every selected cell.
struct CellBlock {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  bool whole_rows = false;  // every row of it selected from the first column to the last
};

// Nothing when no cell is selected.
std::optional<CellBlock> SelectedBlock(const QItemSelectionModel& selection, int column_count);

// The top-left selected cell, else the current cell (invalid when there is none).
QModelIndex PasteAnchor(const QItemSelectionModel& selection);

}  // namespace rinkedit
