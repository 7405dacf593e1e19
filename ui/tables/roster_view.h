// The roster table's view: a QTableView whose list cells are edited with combo
// boxes offering the player page's entries, and which raises copyPressed and
// pastePressed for the platform's copy and paste keys (Ctrl+C, Ctrl+V), and
// rowsDropped when its own selected rows are dragged and dropped: the drop
// itself changes nothing, the roster operation it asks for does.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <utility>

namespace rinkedit {

class RosterModel;

class RosterView : public QTableView {
  Q_OBJECT
 public:
  explicit RosterView(QWidget* parent = nullptr);

 signals:
  void copyPressed();
  void pastePressed();
  // Dropped before view row `row` (the row count: after the last).
  void rowsDropped(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Tab at the last cell, Shift+Tab at the first, and Ctrl+Tab anywhere take
  // the keyboard out of the table, to the next or previous control.
  bool focusNextPrevChild(bool next) override;
};

// Edits the cells of a RosterModel seen through any proxy, or of models whose
// cells are a RosterModel's (the league table): a list cell gets a
// combo box with the cell's entries (a stored value with no entry selects none
// and shows "[value]", and is kept unless an entry is picked); picking an entry
// stores it at once. Other cells get Qt's own editors.
class RosterDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  RosterDelegate(const RosterModel& roster, QObject* parent);
  // The roster model and its cell that a view's cell shows.
  using CellOfRoster =
      std::function<std::pair<const RosterModel*, QModelIndex>(const QModelIndex&)>;
  RosterDelegate(CellOfRoster cell_of_roster, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  CellOfRoster cell_of_roster_;
};

}  // namespace rinkedit
