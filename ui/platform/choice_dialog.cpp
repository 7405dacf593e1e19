/*
 * Runs a modal dialog that lets the user pick rows of a list and returns their row numbers, or
 * nothing if it is cancelled. request.count sets its form: 1 gives a single-selection list, other
 * values give check boxes, where 0 accepts one tick or more. The list widget itself holds the
 * choice; chosen reads it from the ticks or the selection, and update uses that after each change
 * to enable OK and write the count.
 */
#include "ui/platform/choice_dialog.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace rinkedit {
namespace {

// A click anywhere on an entry ticks or clears it, as on a check box and its
// caption; a list's own delegate takes only clicks on the box itself, which
// users miss. Space stays the delegate's own.
class TickOnClick : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
      return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) {
      return false;
    }
    // Toggling on release alone makes one change for each click. A double-click contains two
    // releases, so an unticked entry is ticked and then cleared again. Press and double-click
    // return true as handled, without reaching the base delegate.
    if (type == QEvent::MouseButtonRelease) {
      const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
      model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    return true;
  }
};

// Wide enough for the longest entry, and tall enough for up to 16 entries,
// which fits the smallest screen the window fits.
void ShowEveryEntryWhole(QListWidget* list) {
  constexpr int kRowsShown = 16;
  const int frame = 2 * list->frameWidth();
  // Room for the vertical scroll bar is included, so it does not take width from the text when it
  // appears.
  list->setMinimumWidth(list->sizeHintForColumn(0) + frame +
                        list->verticalScrollBar()->sizeHint().width());
  // With 5 rows of 20 pixels and a frame width of 1, the height is 5 x 20 + 2 = 102; 40 rows count
  // as 16. The first row's height stands for all of them.
  const int rows = std::min(list->count(), kRowsShown);
  if (rows > 0) list->setMinimumHeight(rows * list->sizeHintForRow(0) + frame);
}

bool Ticked(const QListWidgetItem* item) {
  return item->checkState() == Qt::Checked;
}

}  // namespace

std::optional<std::vector<int>> RunChoiceDialog(const ChoiceRequest& request, QWidget* parent) {
  const bool several = request.count != 1;
  QDialog dialog(parent);
  dialog.setWindowTitle(request.title);
  auto* label = new QLabel(request.prompt, &dialog);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("lst_choice"));
  // The & marks the prompt's shortcut letter and is no part of a spoken name.
  list->setAccessibleName(QString(request.prompt).remove(QLatin1Char('&')));
  label->setBuddy(list);
  for (const QString& text : request.items) {
    auto* item = new QListWidgetItem(text, list);
    if (several) {
      // Without ItemIsSelectable an entry can be ticked but not selected, so ticks are the one
      // form of choice here.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  auto* count = new QLabel(&dialog);
  count->setObjectName(QStringLiteral("lbl_choicecount"));
  if (several) {
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setItemDelegate(new TickOnClick(list));
    for (const int row : request.initial) {
      // item returns null for a row outside the list, so such an initial row is passed over.
      if (QListWidgetItem* item = list->item(row)) item->setCheckState(Qt::Checked);
    }
    // Ctrl+A ticks every entry, as it chooses every entry of any list.
    auto* all = new QAction(list);
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(all, &QAction::triggered, list, [list] {
      for (int row = 0; row < list->count(); ++row) list->item(row)->setCheckState(Qt::Checked);
    });
    list->addAction(all);
  } else {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const int row : request.initial) {
      if (QListWidgetItem* item = list->item(row)) item->setSelected(true);
    }
    count->hide();
  }
  ShowEveryEntryWhole(list);
  // With check boxes this only places the keyboard. In a single list it also selects, so with no
  // initial row entry 0 starts out chosen.
  list->setCurrentRow(
      request.initial.empty() ? 0 : request.initial.front(),
      several ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  const auto chosen = [list, several] {
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      if (several ? Ticked(item) : item->isSelected()) rows.push_back(row);
    }
    return rows;
  };
  const auto update = [&] {
    const int chosen_count = static_cast<int>(chosen().size());
    // For a count of 3, OK is off at 2 ticks, on at 3 and off again at 4.
    ok->setEnabled(request.count == 0 ? chosen_count > 0 : chosen_count == request.count);
    count->setText(request.count == 0
                       ? QObject::tr("%1 chosen").arg(chosen_count)
                       : QObject::tr("%1 of %2 chosen").arg(chosen_count).arg(request.count));
  };
  if (several) {
    QObject::connect(list, &QListWidget::itemChanged, &dialog, update);
    // The entry clicked becomes the keyboard's, for Space to tick it again.
    QObject::connect(list, &QListWidget::itemClicked, list, [list](QListWidgetItem* item) {
      list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    });
  } else {
    QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog, update);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, [&] {
      if (ok->isEnabled()) dialog.accept();
    });
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The initial ticks and selection were set before the signals were connected, so OK and the
  // count need this first call.
  update();
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(count);
  layout->addWidget(buttons);
  list->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog is on the stack and still holds the list after exec, so the choice can be read now.
  return chosen();
}

}  // namespace rinkedit
