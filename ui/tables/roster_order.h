// The order of the roster table's rows (and the league table's): sorted by
// any column or in roster order, the roster itself never moves. Unnamed rows
// come last in both directions, and rows keep their places while their values
// change (a row being edited does not jump away); the next sort orders them
// anew.
#pragma once

#include <QSortFilterProxyModel>

namespace rinkedit {

class RosterOrder : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit RosterOrder(QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace rinkedit
