/*
 * Turns the copy and paste keys into signals and edits roster cells through a sorting proxy. An
 * edit runs from createEditor through setEditorData to setModelData. Entries and stored values are
 * read from the RosterModel by source index, while the new value is written through the view's
 * model with the view's own index.
 */
#include "ui/roster_view.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QKeyEvent>

#include "ui/field_text.h"
#include "ui/roster_model.h"

namespace rinkedit {

RosterView::RosterView(QWidget* parent) : QTableView(parent) {}

void RosterView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    emit copyPressed();
    // Passing the key on would let QTableView put its own copy of the current cell on the
    // clipboard.
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    emit pastePressed();
    return;
  }
  QTableView::keyPressEvent(event);
}

RosterDelegate::RosterDelegate(const RosterModel& roster, QObject* parent)
    : QStyledItemDelegate(parent), roster_(roster) {}

QModelIndex RosterDelegate::SourceIndex(const QModelIndex& index) const {
  if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
    return proxy->mapToSource(index);
  }
  // An index that comes straight from the RosterModel needs no mapping.
  return index;
}

QWidget* RosterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  const QModelIndex cell = SourceIndex(index);
  const std::vector<RosterModel::Entry> entries = roster_.Entries(cell.row(), cell.column());
  if (entries.empty()) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("roster_list"));
  for (const RosterModel::Entry& entry : entries) list->addItem(entry.text, entry.value);
  // A pick is stored at once, as a pick in the player page's list is.
  connect(list, &QComboBox::activated, this, [this, list] {
    auto* self = const_cast<RosterDelegate*>(this);
    // The value must be committed before the editor closes, or the pick would be lost.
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
  const QModelIndex cell = SourceIndex(index);
  const int stored = roster_.StoredValue(cell.row(), cell.column());
  const int entry = list->findData(stored);
  // findData gives -1 for a value without an entry; selecting index -1 then lets the placeholder
  // show.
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
