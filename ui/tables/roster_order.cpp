#include "ui/tables/roster_order.h"

#include "ui/tables/roster_model.h"

namespace rinkedit {

RosterOrder::RosterOrder(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(RosterModel::kSortRole);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setDynamicSortFilter(false);
}

bool RosterOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const auto unnamed = [this](const QModelIndex& cell) {
    return sourceModel()
        ->index(cell.row(), RosterModel::kNameColumn)
        .data(RosterModel::kSortRole)
        .toString()
        .isEmpty();
  };
  const bool left_unnamed = unnamed(left);
  const bool right_unnamed = unnamed(right);
  if (left_unnamed != right_unnamed) {
    // Descending order puts the greater first: there the unnamed are the lesser.
    return sortOrder() == Qt::AscendingOrder ? right_unnamed : left_unnamed;
  }
  if (QSortFilterProxyModel::lessThan(left, right)) return true;
  if (QSortFilterProxyModel::lessThan(right, left)) return false;
  // Equal values keep roster order, whichever the direction.
  return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

}  // namespace rinkedit
