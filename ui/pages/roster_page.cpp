#include "ui/pages/roster_page.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "base/layout.h"
#include "ui/actions/roster_actions.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/platform/platform.h"
#include "ui/tables/cell_block.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_order.h"
#include "ui/tables/roster_paste.h"
#include "ui/tables/roster_view.h"

namespace rinkedit {

RosterPage::RosterPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  roster_ = new RosterModel(editor_, this);
  order_ = new RosterOrder(this);
  order_->setSourceModel(roster_);
  CreateTable();

  connect(&selection_, &Selection::teamChanged, this, [this](int team) {
    roster_->SetTeam(team);
    SelectRosterRow(selection_.player());
  });
  connect(&selection_, &Selection::playerChanged, this, &RosterPage::SelectRosterRow);
  connect(&editor_, &ModelEditor::changed, this, [this](const ModelChange& change, ChangeOrigin) {
    roster_->OnModelChanged(change);
    if (change.what == ModelChange::What::kModel) SelectRosterRow(selection_.player());
  });
}

void RosterPage::CreateTable() {
  table_ = new RosterView(this);
  table_->setObjectName(QStringLiteral("tbl_roster"));
  table_->setAccessibleName(tr("Roster"));
  table_->setModel(order_);
  table_->setItemDelegate(new RosterDelegate(*roster_, table_));
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = table_->horizontalHeader();
  header->setSortIndicatorClearable(true);  // a third click on a column: roster order again
  table_->setSortingEnabled(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  // Widths from the header texts, not from measuring every cell, with room
  // for the margins and the sort arrow, so that no header is ever cut off.
  header->setSectionResizeMode(QHeaderView::Interactive);
  const QFontMetrics metrics = header->fontMetrics();
  const int header_room =
      2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
      header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 12;
  for (int column = 0; column < RosterModel::kColumnCount; ++column) {
    header->resizeSection(
        column,
        std::max(40, metrics.horizontalAdvance(RosterModel::ColumnName(column)) + header_room));
  }
  header->resizeSection(RosterModel::kNameColumn, metrics.horizontalAdvance(QLatin1Char('M')) * 11);
  header->resizeSection(RosterModel::kPositionColumn,
                        metrics.horizontalAdvance(QStringLiteral("3 - Right Defender")) + 14);

  roster_order_button_ = new QPushButton(tr("Roster order"), this);
  roster_order_button_->setObjectName(QStringLiteral("cmd_rosterorder"));
  roster_order_button_->setToolTip(
      tr("Show the players in roster order again: sorting by a column "
         "orders the table only, never the roster."));
  roster_order_button_->setEnabled(false);
  roster_order_button_->setAccessibleName(tr("Roster order"));
  // Alt+R shows this page, Alt+P then takes the keyboard into the table.
  auto* hint = new QLabel(tr("&Players of the team shown. Double-click or type to edit; Ctrl+C "
                             "copies and Ctrl+V pastes tab-separated cells."),
                          this);
  hint->setWordWrap(true);
  hint->setBuddy(table_);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(hint, 1);
  top->addWidget(roster_order_button_);
  layout->addLayout(top);
  layout->addWidget(table_, 1);

  connect(header, &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder) { roster_order_button_->setEnabled(column >= 0); });
  connect(roster_order_button_, &QPushButton::clicked, this, &RosterPage::ShowRosterOrder);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!following_player_) tbl_roster_RowChange();
  });
  actions_ = new RosterActions(PageContext{model_, editor_, platform_, selection_, fields_},
                               *roster_, *order_, *table_, this);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* action : actions_->actions()) table_->addAction(action);
  // Sorting from the keyboard: by the current cell's column, again for the other direction.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  table_->addAction(separator);
  auto* sort = new QAction(tr("S&ort by this column"), this);
  sort->setObjectName(QStringLiteral("act_sortcolumn"));
  sort->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  sort->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  sort->setToolTip(tr("Sort the table by the current column; again for the other direction"));
  connect(sort, &QAction::triggered, this, &RosterPage::SortByCurrentColumn);
  table_->addAction(sort);
  // A typed value refused, or stored otherwise than typed, is said.
  connect(roster_, &RosterModel::refused, this, [this](const QString& reason) {
    MessageRequest box;
    box.title = tr("Value not stored");
    box.prompt = reason;
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
  });
  connect(roster_, &RosterModel::noted, this,
          [this](const QString& note) { ShowStatusNote(this, note); });
  connect(table_, &RosterView::copyPressed, this, &RosterPage::CopyRoster);
  connect(table_, &RosterView::pastePressed, this, &RosterPage::PasteRoster);
}

std::vector<QWidget*> RosterPage::TabOrder() const {
  return {roster_order_button_, table_};
}

void RosterPage::SortByCurrentColumn() {
  const QModelIndex current = table_->currentIndex();
  const int column = current.isValid() ? current.column() : 0;
  QHeaderView* header = table_->horizontalHeader();
  const Qt::SortOrder order =
      header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder
          ? Qt::DescendingOrder
          : Qt::AscendingOrder;
  table_->sortByColumn(column, order);
  table_->scrollTo(table_->currentIndex());
}

void RosterPage::ShowRosterOrder() {
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  order_->sort(-1);
  SelectRosterRow(selection_.player());
}

// Selecting a row shows its player on the player page, as the spinner would.
void RosterPage::tbl_roster_RowChange() {
  const QModelIndex current = order_->mapToSource(table_->currentIndex());
  if (!current.isValid()) return;
  const int player = current.row() + 1;
  if (player == selection_.player()) return;
  fields_.StoreFieldBeingEdited();
  const QScopedValueRollback<bool> following(following_player_, true);
  selection_.SetPlayer(player);
}

void RosterPage::SelectRosterRow(int player) {
  if (following_player_ || player < 1 || player > layout::kPlayersPerTeam) return;
  const QModelIndex current = table_->currentIndex();
  if (current.isValid() && order_->mapToSource(current).row() == player - 1) return;
  const QScopedValueRollback<bool> following(following_player_, true);
  const int column = current.isValid() ? current.column() : 0;
  const QModelIndex row = order_->mapFromSource(roster_->index(player - 1, column));
  table_->selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table_->scrollTo(row);
}

// The selected cells' block, in the order the table shows it; whole rows come
// with the column names as their first line.
void RosterPage::CopyRoster() {
  const std::optional<CellBlock> selected =
      SelectedBlock(*table_->selectionModel(), RosterModel::kColumnCount);
  if (!selected) return;
  const auto block = [&](RosterModel::Form form) {
    std::vector<QStringList> lines;
    if (selected->whole_rows) {
      QStringList names;
      for (int column = selected->left; column <= selected->right; ++column) {
        names << RosterModel::ColumnName(column);
      }
      lines.push_back(names);
    }
    for (int row = selected->top; row <= selected->bottom; ++row) {
      QStringList fields;
      const int player_row = order_->mapToSource(order_->index(row, 0)).row();
      for (int column = selected->left; column <= selected->right; ++column) {
        fields << roster_->CopyText(player_row, column, form);
      }
      lines.push_back(fields);
    }
    return ToTabSeparated(lines);
  };
  // Text as shown for spreadsheets, and the exact bytes for this editor.
  auto* copied = new QMimeData;
  copied->setText(block(RosterModel::Form::kShown));
  copied->setData(QLatin1String(kRosterMimeType), block(RosterModel::Form::kExact).toUtf8());
  QApplication::clipboard()->setMimeData(copied);
}

int RosterPage::ColumnNamed(const QString& field, bool by_part) {
  const QString name = field.trimmed();
  if (name.isEmpty()) return -1;
  for (int column = 0; column < RosterModel::kColumnCount; ++column) {
    if (RosterModel::ColumnName(column).compare(name, Qt::CaseInsensitive) == 0) return column;
  }
  // A part is the start of a word of the name ("pos", "str", "def"), of two
  // letters or more: a number or a letter is a pasted value, never a column.
  if (!by_part || name.size() < 2 || !name.front().isLetter()) return -1;
  int found = -1;
  for (int column = 0; column < RosterModel::kColumnCount; ++column) {
    const QStringList words = RosterModel::ColumnName(column).split(QLatin1Char(' '));
    const bool starts = std::any_of(words.begin(), words.end(), [&name](const QString& word) {
      return word.startsWith(name, Qt::CaseInsensitive);
    });
    if (!starts) continue;
    if (found >= 0) return -1;  // a part several columns share
    found = column;
  }
  return found;
}

// The clipboard's tab-separated text, from the current cell down and to the
// right in the order the table shows; a first line of column names sends each
// field to the column it names, from the current row down.
void RosterPage::PasteRoster() {
  // A copy made by this editor carries the exact bytes; anything else is read as shown.
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr) return;
  const bool exact = clipboard->hasFormat(QLatin1String(kRosterMimeType));
  std::vector<QStringList> lines =
      ParseTabSeparated(exact ? QString::fromUtf8(clipboard->data(QLatin1String(kRosterMimeType)))
                              : clipboard->text());
  if (lines.empty()) return;
  const QModelIndex anchor = PasteAnchor(*table_->selectionModel());
  const int first_row = anchor.isValid() ? anchor.row() : 0;
  // A first line of column names: each field names one column, whole or by a
  // part no other column shares; a field naming none is skipped with a note.
  std::vector<int> columns;  // -1: skipped
  QStringList skipped;
  int known = 0;
  bool numbers = false;  // a field no column has that reads as a number: a line of values
  // A line of one field names its column whole: a single short text is a value.
  const bool by_part = lines.front().size() > 1;
  for (const QString& field : lines.front()) {
    const int column = ColumnNamed(field, by_part);
    columns.push_back(column);
    if (column >= 0) {
      ++known;
    } else if (!field.trimmed().isEmpty()) {
      skipped << QStringLiteral("\"%1\"").arg(field.trimmed());
      bool number = false;
      static_cast<void>(field.trimmed().toDouble(&number));
      numbers = numbers || number;
    }
  }
  const bool named = known > 0 && !numbers && known * 2 >= static_cast<int>(lines.front().size());
  if (named) {
    lines.erase(lines.begin());
  } else {
    columns.clear();
    skipped.clear();
  }
  const int first_column = anchor.isValid() ? anchor.column() : 0;

  MessageRequest box;
  box.title = tr("Paste refused");
  box.buttons = MessageButtons::Ok;
  box.icon = MessageIcon::Error;
  std::vector<PastedCell> cells;
  const int rows = order_->rowCount();
  if (first_row + static_cast<int>(lines.size()) > rows) {
    box.prompt = tr("Nothing was pasted: the text has %1 rows, and the table has %2 from the "
                    "current row down.")
                     .arg(lines.size())
                     .arg(rows - first_row);
    platform_.ShowMessage(box);
    return;
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int view_row = first_row + static_cast<int>(line);
    const int row = order_->mapToSource(order_->index(view_row, 0)).row();
    const QStringList& fields = lines[line];
    if (!named && first_column + fields.size() > RosterModel::kColumnCount) {
      box.prompt = tr("Nothing was pasted: line %1 of the text has %2 cells, and the table has "
                      "%3 from the current column to the right.")
                       .arg(line + 1)
                       .arg(fields.size())
                       .arg(RosterModel::kColumnCount - first_column);
      platform_.ShowMessage(box);
      return;
    }
    for (qsizetype field = 0; field < fields.size(); ++field) {
      if (named && static_cast<std::size_t>(field) >= columns.size()) break;
      const int column =
          named ? columns[static_cast<std::size_t>(field)] : first_column + static_cast<int>(field);
      if (column < 0) continue;
      cells.push_back({row, column, fields[field]});
    }
  }
  QStringList notes;
  const QString refusal =
      PasteIntoRoster(*roster_, cells, tr("paste into team %1").arg(roster_->team()),
                      exact ? RosterModel::Form::kExact : RosterModel::Form::kShown, &notes);
  if (refusal.isEmpty()) {
    if (!skipped.isEmpty()) {
      notes.prepend(tr("skipped the pasted columns %1: the table has no such column")
                        .arg(skipped.join(QStringLiteral(", "))));
    }
    if (!notes.isEmpty()) ShowStatusNote(this, tr("Pasted; ") + notes.join(QStringLiteral("; ")));
    return;
  }
  box.prompt = refusal;
  platform_.ShowMessage(box);
}

}  // namespace rinkedit
