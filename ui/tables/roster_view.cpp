/*
 * Handles input and cell editing for a table of roster rows. The view turns row drops, copy and
 * paste keys into signals and changes no data itself; it also decides when Tab leaves the table.
 * The delegate maps the view's index to a roster cell, offers a combo box where the model has
 * entries, and falls back to Qt's standard editor elsewhere. A picked value returns through the
 * view's own model, so a sorting proxy stays in the path.
 */
#include "ui/tables/roster_view.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "ui/edit/field_text.h"
#include "ui/tables/roster_model.h"

namespace rinkedit {

RosterView::RosterView(QWidget* parent) : QTableView(parent) {
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  // With overwriting on, Qt would aim drops at cells; off, it also reports the gaps between rows,
  // which the BelowItem test in dropEvent relies on.
  setDragDropOverwriteMode(false);
  setDropIndicatorShown(true);
}

void RosterView::dropEvent(QDropEvent* event) {
  // Only this table's own rows: their data names its roster model.
  const auto* order = qobject_cast<const QAbstractProxyModel*>(model());
  const auto* roster =
      order != nullptr ? qobject_cast<const RosterModel*>(order->sourceModel()) : nullptr;
  if (roster == nullptr ||
      event->mimeData()->data(QLatin1String(kRosterRowsMimeType)) != roster->DragIdentity()) {
    event->ignore();
    return;
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  // This is a gap in the view's order, not a roster row: the lower edge of row 4 gives 5, and
  // empty space below 32 rows gives 32.
  int row = at.isValid() ? at.row() : model()->rowCount();
  if (at.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem) ++row;
  // The model is not asked to move anything: the roster operation does.
  event->setDropAction(Qt::IgnoreAction);
  // Accepted with IgnoreAction, the drag does not end as a move, after which Qt's view would
  // remove the dragged rows.
  event->accept();
  emit rowsDropped(row);
}

void RosterView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    emit copyPressed();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    emit pastePressed();
    return;
  }
  if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) {
    // Calls QWidget's version directly, since the override below would step to the next cell.
    // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab, hence two branches.
    QWidget::focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
    return;
  }
  if (event->key() == Qt::Key_Backtab && (event->modifiers() & Qt::ControlModifier)) {
    QWidget::focusNextPrevChild(false);
    return;
  }
  QTableView::keyPressEvent(event);
}

bool RosterView::focusNextPrevChild(bool next) {
  const QModelIndex current = currentIndex();
  if (model() != nullptr && current.isValid()) {
    const bool last =
        current.row() == model()->rowCount() - 1 && current.column() == model()->columnCount() - 1;
    const bool first = current.row() == 0 && current.column() == 0;
    // QTableView would wrap around at the corners, trapping the focus. With 32 rows and 20
    // columns, Tab leaves from row 31, column 19, and Shift+Tab from row 0, column 0.
    if ((next && last) || (!next && first)) return QWidget::focusNextPrevChild(next);
  } else if (model() == nullptr || model()->rowCount() == 0) {
    return QWidget::focusNextPrevChild(next);
  }
  return QTableView::focusNextPrevChild(next);
}

// The lambda keeps a reference, so `roster` must outlive the delegate. It unwraps one proxy level
// only.
RosterDelegate::RosterDelegate(const RosterModel& roster, QObject* parent)
    : RosterDelegate(
          [&roster](const QModelIndex& index) -> std::pair<const RosterModel*, QModelIndex> {
            if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
              return {&roster, proxy->mapToSource(index)};
            }
            return {&roster, index};
          },
          parent) {}

RosterDelegate::RosterDelegate(CellOfRoster cell_of_roster, QObject* parent)
    : QStyledItemDelegate(parent), cell_of_roster_(std::move(cell_of_roster)) {}

QWidget* RosterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  const auto [roster, cell] = cell_of_roster_(index);
  if (roster == nullptr || !cell.isValid())
    return QStyledItemDelegate::createEditor(parent, option, index);
  const std::vector<RosterModel::Entry> entries = roster->Entries(cell.row(), cell.column());
  if (entries.empty()) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("roster_list"));
  for (const RosterModel::Entry& entry : entries) list->addItem(entry.text, entry.value);
  // A pick is stored at once, as a pick in the player page's list is.
  connect(list, &QComboBox::activated, this, [this, list] {
    auto* self = const_cast<RosterDelegate*>(this);
    // Commit precedes close because setModelData reads the list. The `activated` signal comes only
    // from the user's choice, so setCurrentIndex in setEditorData stores nothing.
    emit self->commitData(list);
    emit self->closeEditor(list);
  });
  return list;
}

void RosterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* list = qobject_cast<QComboBox*>(editor);
  if (list == nullptr) {
    QStyledItemDelegate::setEditorData(editor, index);
    return;
  }
  const auto [roster, cell] = cell_of_roster_(index);
  if (roster == nullptr || !cell.isValid()) return;
  const int stored = roster->StoredValue(cell.row(), cell.column());
  const int entry = list->findData(stored);
  // For a stored value without an entry findData gives -1; the list then shows the placeholder,
  // and setModelData skips the store.
  if (entry < 0) list->setPlaceholderText(StoredValueText(stored));
  list->setCurrentIndex(entry);
}

void RosterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
  auto* list = qobject_cast<QComboBox*>(editor);
  if (list == nullptr) {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  // No entry selected: the stored value the list cannot show is kept.
  if (list->currentIndex() >= 0) model->setData(index, list->currentData(), Qt::EditRole);
}

}  // namespace rinkedit
