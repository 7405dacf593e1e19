// The roster table's view: a QTableView whose list cells are edited with combo
// boxes offering the player page's entries, and which raises copyPressed and
// pastePressed for the platform's copy and paste keys (Ctrl+C, Ctrl+V).
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace rinkedit {

class RosterModel;

class RosterView : public QTableView {
  Q_OBJECT
 public:
  explicit RosterView(QWidget* parent = nullptr);

 signals:
  void copyPressed();
  void pastePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Edits the cells of a RosterModel seen through any proxy: a list cell gets a
// combo box with the cell's entries (a stored value with no entry selects none
// and shows "[value]", and is kept unless an entry is picked); picking an entry
// stores it at once. Other cells get Qt's own editors.
class RosterDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  RosterDelegate(const RosterModel& roster, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 private:
  QModelIndex SourceIndex(const QModelIndex& index) const;
  const RosterModel& roster_;
};

}  // namespace rinkedit
