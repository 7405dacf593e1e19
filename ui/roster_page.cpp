// The roster table: the current team's players in rows, edited in place and
// copied and pasted as tab-separated text, its current row the player page's
// current player.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/main_window.h"
#include "ui/roster_model.h"
#include "ui/roster_paste.h"
#include "ui/roster_view.h"

namespace rinkedit {

// Puts a sorting proxy, roster_order, between the view and the RosterModel: source row 0 is player
// 1, but a view row says nothing about the player until it is mapped to the source. udn_player
// must exist before this runs, since its signal is connected here.
void MainWindow::CreateRoster(QWidget* page) {
  roster = new RosterModel(editor_, this);
  roster_order = new QSortFilterProxyModel(this);
  roster_order->setSourceModel(roster);
  roster_order->setSortRole(RosterModel::kSortRole);
  roster_order->setSortCaseSensitivity(Qt::CaseInsensitive);

  tbl_roster = new RosterView(page);
  tbl_roster->setObjectName(QStringLiteral("tbl_roster"));
  tbl_roster->setModel(roster_order);
  tbl_roster->setItemDelegate(new RosterDelegate(*roster, tbl_roster));
  tbl_roster->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tbl_roster->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  tbl_roster->setWordWrap(false);
  tbl_roster->verticalHeader()->setDefaultSectionSize(tbl_roster->fontMetrics().height() + 6);
  tbl_roster->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = tbl_roster->horizontalHeader();
  header->setSortIndicatorClearable(true);  // a third click on a column: roster order again
  tbl_roster->setSortingEnabled(true);
  // Has to follow setSortingEnabled, which sorts at once by whatever column the indicator names;
  // section -1 means no column. The button's connection is made later, so its disabled state is
  // set by hand below.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  // Widths from the header texts, not from measuring every cell.
  header->setSectionResizeMode(QHeaderView::Interactive);
  const QFontMetrics metrics = header->fontMetrics();
  for (int column = 0; column < RosterModel::kColumnCount; ++column) {
    // A header text 20 pixels wide gets the minimum of 40, since 20 + 18 is only 38; one of 30
    // pixels gets 48.
    header->resizeSection(
        column, std::max(40, metrics.horizontalAdvance(RosterModel::ColumnName(column)) + 18));
  }
  // The name and position columns are sized for their cells rather than their headers, so they
  // come after the loop, which would overwrite these widths.
  header->resizeSection(RosterModel::kNameColumn, metrics.horizontalAdvance(QLatin1Char('M')) * 11);
  header->resizeSection(RosterModel::kPositionColumn,
                        metrics.horizontalAdvance(QStringLiteral("3 - Right Defender")) + 14);

  cmd_rosterorder = new QPushButton(tr("Roster order"), page);
  cmd_rosterorder->setObjectName(QStringLiteral("cmd_rosterorder"));
  cmd_rosterorder->setToolTip(
      tr("Show the players in roster order again: sorting by a column "
         "orders the table only, never the roster."));
  cmd_rosterorder->setEnabled(false);
  // Alt+R shows this page, Alt+P then takes the keyboard into the table.
  auto* hint = new QLabel(tr("&Players of the team shown. Double-click or type to edit; Ctrl+C "
                             "copies and Ctrl+V pastes tab-separated cells."),
                          page);
  hint->setWordWrap(true);
  hint->setBuddy(tbl_roster);

  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(hint, 1);
  top->addWidget(cmd_rosterorder);
  layout->addLayout(top);
  layout->addWidget(tbl_roster, 1);

  connect(header, &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder) { cmd_rosterorder->setEnabled(column >= 0); });
  connect(cmd_rosterorder, &QPushButton::clicked, this, &MainWindow::ShowRosterOrder);
  // Table and spinner drive each other: this connection carries a new row to the spinner, the next
  // one a new number to the table. following_player_ breaks the circle. The selection model
  // belongs to the model set above, so a later setModel would need this connection made again.
  connect(tbl_roster->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!following_player_) tbl_roster_RowChange();
  });
  connect(udn_player, &QSpinBox::valueChanged, this, &MainWindow::SelectRosterRow);
  connect(tbl_roster, &RosterView::copyPressed, this, &MainWindow::CopyRoster);
  connect(tbl_roster, &RosterView::pastePressed, this, &MainWindow::PasteRoster);
}

void MainWindow::ShowRosterOrder() {
  // Moving the indicator to -1 also disables the button through sortIndicatorChanged.
  tbl_roster->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  roster_order->sort(-1);
  SelectRosterRow(CurrentPlayer());
}

// Selecting a row shows its player on the player page, as the spinner would.
void MainWindow::tbl_roster_RowChange() {
  const QModelIndex current = roster_order->mapToSource(tbl_roster->currentIndex());
  if (!current.isValid()) return;
  const int player = current.row() + 1;
  // Nothing is stored or shown again when the row already belongs to the current player.
  if (player == CurrentPlayer()) return;
  // Runs while the spinner still stands on the player being left, before the number changes.
  StoreFieldBeingEdited();
  {
    // Without the flag, setValue would call SelectRosterRow in the middle of this row change. The
    // block ends before ShowPlayer, so the flag is back to its old value by then.
    QScopedValueRollback<bool> following(following_player_, true);
    udn_player->setValue(player);
  }
  ShowPlayer();
}

void MainWindow::SelectRosterRow(int player) {
  if (following_player_ || player < 1 || player > layout::kPlayersPerTeam) return;
  const QModelIndex current = tbl_roster->currentIndex();
  // Staying on the same player leaves a selection of several rows, and the scroll position, as
  // they are.
  if (current.isValid() && roster_order->mapToSource(current).row() == player - 1) return;
  QScopedValueRollback<bool> following(following_player_, true);
  // The cursor keeps its column when the player changes; player 5 is source row 4, wherever the
  // sorting shows it.
  const int column = current.isValid() ? current.column() : 0;
  const QModelIndex row = roster_order->mapFromSource(roster->index(player - 1, column));
  tbl_roster->selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  tbl_roster->scrollTo(row);
}

// The selected cells' block, in the order the table shows it; whole rows come
// with the column names as their first line.
void MainWindow::CopyRoster() {
  const QModelIndexList selected = tbl_roster->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  // The selection comes in no dependable order and may have holes, so its bounding rectangle is
  // copied: cells (2,1) and (4,3) give rows 2 to 4 and columns 1 to 3, nine cells.
  int top = selected.first().row(), bottom = top;
  int left = selected.first().column(), right = left;
  for (const QModelIndex& cell : selected) {
    top = std::min(top, cell.row());
    bottom = std::max(bottom, cell.row());
    left = std::min(left, cell.column());
    right = std::max(right, cell.column());
  }
  bool whole_rows = left == 0 && right == RosterModel::kColumnCount - 1;
  // Touching the first and last columns is not enough, as two single cells can do that; each row
  // in between must be selected in full.
  for (int row = top; whole_rows && row <= bottom; ++row) {
    whole_rows = tbl_roster->selectionModel()->isRowSelected(row, QModelIndex());
  }
  const auto block = [&](RosterModel::Form form) {
    std::vector<QStringList> lines;
    if (whole_rows) {
      QStringList names;
      for (int column = left; column <= right; ++column) names << RosterModel::ColumnName(column);
      lines.push_back(names);
    }
    for (int row = top; row <= bottom; ++row) {
      QStringList fields;
      // The view row is mapped to its player, so a sorted table is copied in sorted order.
      const int player_row = roster_order->mapToSource(roster_order->index(row, 0)).row();
      for (int column = left; column <= right; ++column) {
        fields << roster->CopyText(player_row, column, form);
      }
      lines.push_back(fields);
    }
    return ToTabSeparated(lines);
  };
  // Text as shown for spreadsheets, and the exact bytes for this editor.
  auto* copied = new QMimeData;
  copied->setText(block(RosterModel::Form::kShown));
  copied->setData(QLatin1String(kRosterMimeType), block(RosterModel::Form::kExact).toUtf8());
  // The clipboard takes ownership of copied, so it is not deleted here.
  QApplication::clipboard()->setMimeData(copied);
}

// The clipboard's tab-separated text, from the current cell down and to the
// right in the order the table shows; a first line of column names sends each
// field to the column it names, from the current row down.
void MainWindow::PasteRoster() {
  // A copy made by this editor carries the exact bytes; anything else is read as shown.
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr) return;
  const bool exact = clipboard->hasFormat(QLatin1String(kRosterMimeType));
  std::vector<QStringList> lines =
      ParseTabSeparated(exact ? QString::fromUtf8(clipboard->data(QLatin1String(kRosterMimeType)))
                              : clipboard->text());
  if (lines.empty()) return;
  QModelIndex anchor = tbl_roster->currentIndex();
  if (const QModelIndexList selected = tbl_roster->selectionModel()->selectedIndexes();
      !selected.isEmpty()) {
    // The topmost selected row wins, then its leftmost cell: from (4,1) and (3,5) the paste starts
    // at (3,5), not at the rectangle's corner (3,1).
    anchor = *std::min_element(selected.begin(), selected.end(), [](const auto& a, const auto& b) {
      return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
  }
  const int first_row = anchor.isValid() ? anchor.row() : 0;
  std::vector<int> columns;
  // One field that matches no column name makes the first line ordinary data. Case and surrounding
  // spaces are ignored.
  const bool named = std::all_of(lines.front().begin(), lines.front().end(), [](const QString& f) {
    for (int column = 0; column < RosterModel::kColumnCount; ++column) {
      if (RosterModel::ColumnName(column).compare(f.trimmed(), Qt::CaseInsensitive) == 0) {
        return true;
      }
    }
    return false;
  });
  if (named) {
    for (const QString& field : lines.front()) {
      for (int column = 0; column < RosterModel::kColumnCount; ++column) {
        // columns[k] becomes the target of field k. The loop does not stop at a match, so column
        // names must stay distinct apart from case to keep one target per field.
        if (RosterModel::ColumnName(column).compare(field.trimmed(), Qt::CaseInsensitive) == 0) {
          columns.push_back(column);
        }
      }
    }
    lines.erase(lines.begin());
  }
  const int first_column = anchor.isValid() ? anchor.column() : 0;

  MessageRequest box;
  box.title = tr("Paste refused");
  box.buttons = MessageButtons::Ok;
  box.icon = MessageIcon::Error;
  // Cells are only gathered here and stored in a single call at the end, so a refusal on a later
  // line leaves the roster untouched.
  std::vector<PastedCell> cells;
  const int rows = roster_order->rowCount();
  // With 32 rows and first_row 30, two lines fit and a third is refused. The names line is already
  // removed and does not count.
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
    // Players are looked up before anything is stored, because a store into the sorted column
    // could move the view's rows.
    const int row = roster_order->mapToSource(roster_order->index(view_row, 0)).row();
    const QStringList& fields = lines[line];
    // Checked line by line, as lines may differ in length. With named columns the starting column
    // plays no part.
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
      // Fields beyond the named columns are dropped: under three names, a fourth field goes
      // nowhere. A shorter line leaves its remaining columns alone.
      if (named && static_cast<std::size_t>(field) >= columns.size()) break;
      const int column =
          named ? columns[static_cast<std::size_t>(field)] : first_column + static_cast<int>(field);
      cells.push_back({row, column, fields[field]});
    }
  }
  // An empty text means the paste went through; otherwise it is the reason, shown in the box
  // prepared above.
  const QString refusal =
      PasteIntoRoster(*roster, cells, tr("paste into team %1").arg(roster->team()),
                      exact ? RosterModel::Form::kExact : RosterModel::Form::kShown);
  if (refusal.isEmpty()) return;
  box.prompt = refusal;
  platform_.ShowMessage(box);
}

}  // namespace rinkedit
