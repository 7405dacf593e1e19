/*
 * Reduces a selection, whatever its shape, to the rectangle a copy takes or the one cell a paste
 * starts from, reading the selection model without changing it.
 */
#include "ui/tables/cell_block.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace rinkedit {

std::optional<CellBlock> SelectedBlock(const QItemSelectionModel& selection, int column_count) {
  const QModelIndexList selected = selection.selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  CellBlock block;
  block.top = block.bottom = selected.first().row();
  block.left = block.right = selected.first().column();
  for (const QModelIndex& cell : selected) {
    block.top = std::min(block.top, cell.row());
    block.bottom = std::max(block.bottom, cell.row());
    block.left = std::min(block.left, cell.column());
    block.right = std::max(block.right, cell.column());
  }
  block.whole_rows = block.left == 0 && block.right == column_count - 1;
  // Cells at both edges do not make whole rows: with 5 columns, (2,0) and (3,4) span columns 0 to
  // 4, yet row 2 is not fully selected, so the flag drops and the loop ends.
  for (int row = block.top; block.whole_rows && row <= block.bottom; ++row) {
    block.whole_rows = selection.isRowSelected(row, QModelIndex());
  }
  return block;
}

PasteAnchor AnchorOfPaste(const QItemSelectionModel& selection) {
  const QModelIndexList selected = selection.selectedIndexes();
  // Row decides before column: of (4,2) and (3,5) the anchor is (3,5), a selected cell, not the
  // corner (3,2).
  const QModelIndex anchor =
      selected.isEmpty()
          ? selection.currentIndex()
          : *std::min_element(selected.begin(), selected.end(), [](const auto& a, const auto& b) {
              return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
            });
  if (!anchor.isValid()) return {};
  return {.row = anchor.row(), .column = anchor.column()};
}

}  // namespace rinkedit
