/*
 * Shows the players of one team in a sortable table and keeps its current row in step with the
 * shared selection, in both directions. The table reads RosterModel through a sorting proxy, so a
 * view row is mapped to its source row, plus one, to get a player number. A row the user picks
 * goes out through selection_.SetPlayer; a player picked elsewhere comes in through
 * SelectRosterRow, and following_player_ stops either from setting off the other. Copy and paste
 * work in the displayed order, and a paste is placed and checked as a whole before StorePaste
 * runs.
 */
#include "ui/pages/roster_page.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include "edit/pasted_text.h"
#include "edit/roster_paste.h"
#include "edit/step_names.h"
#include "rom/layout.h"
#include "ui/actions/roster_actions.h"
#include "ui/edit/field_text.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/platform/platform.h"
#include "ui/tables/cell_block.h"
#include "ui/tables/player_table.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_order.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

RosterPage::RosterPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  roster_ = new RosterModel(editor_, this);
  order_ = new RosterOrder(this);
  order_->setSourceModel(roster_);
  CreateTable();

  connect(&selection_, &Selection::teamChanged, this, [this](int team) {
    // The model takes the new team before the row is looked up, because under a sort the same
    // player number can sit in a different view row for each team.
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
  SetUpPlayerTable(*table_, *order_, kRosterTableColumns);
  table_->setItemDelegate(new RosterDelegate(*roster_, table_));
  QHeaderView* header = table_->horizontalHeader();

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

  // Column -1 means no sort, so clearing the indicator in ShowRosterOrder disables the button
  // here, while a sort by column 0 or higher enables it.
  connect(header, &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder) { roster_order_button_->setEnabled(column >= 0); });
  connect(roster_order_button_, &QPushButton::clicked, this, &RosterPage::ShowRosterOrder);
  // A view gets a new selection model whenever a model is set on it, so this connection has to
  // come after the table is set up and would be lost if another model were set. The flag drops row
  // changes that SelectRosterRow makes itself.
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
  connect(roster_, &RosterModel::refused, this,
          [this](const Refusal& refusal) { platform_.ShowRefusal(refusal); });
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
  // Descending is chosen only if this column is already sorted ascending: on column 3 the first
  // call sorts ascending, the second descending, the third ascending again, and going on to column
  // 5 starts ascending. After ShowRosterOrder the section is -1, which matches no column.
  const Qt::SortOrder order =
      header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder
          ? Qt::DescendingOrder
          : Qt::AscendingOrder;
  table_->sortByColumn(column, order);
  table_->scrollTo(table_->currentIndex());
}

void RosterPage::ShowRosterOrder() {
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Sorting by -1 makes the proxy give up its sort and follow the source rows; the header call
  // above clears the arrow.
  order_->sort(-1);
  SelectRosterRow(selection_.player());
}

// Selecting a row shows its player on the player page, as the spinner would.
void RosterPage::tbl_roster_RowChange() {
  const QModelIndex current = order_->mapToSource(table_->currentIndex());
  if (!current.isValid()) return;
  // If a sort puts source row 11 at the top, picking the top row gives player 12, not 1.
  const int player = current.row() + 1;
  if (player == selection_.player()) return;
  // Field handlers store into whatever the selection names when they run, as TeamPage's do, so a
  // pending edit is stored before SetPlayer moves on.
  fields_.StoreFieldBeingEdited();
  // When playerChanged reaches SelectRosterRow during SetPlayer, the flag makes it return at once;
  // the rollback restores the flag on leaving the scope.
  const QScopedValueRollback<bool> following(following_player_, true);
  selection_.SetPlayer(player);
}

void RosterPage::SelectRosterRow(int player) {
  if (following_player_ || player < 1 || player > layout::kPlayersPerTeam) return;
  const QModelIndex current = table_->currentIndex();
  // Compared as source rows, so a player whose view row moved in a sort still counts as current,
  // and the user's cell selection is not replaced by a whole row.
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
  const auto block = [&](CellForm form) {
    return Latin(
        ToTabSeparated(CopiedLines(*selected, kRosterTableColumns, [&](int row, int column) {
          // The block's rows are view rows, so each one is mapped to the player it shows.
          const int player = order_->mapToSource(order_->index(row, 0)).row() + 1;
          return RosterCellCopyText(model_.team(roster_->team()).player(player), column, form);
        })));
  };
  // Text as shown for spreadsheets, and the exact bytes for this editor.
  auto* copied = new QMimeData;
  copied->setText(block(CellForm::kShown));
  // PasteRoster reads this format back with fromUtf8, so the encoding must match on both sides.
  copied->setData(QLatin1String(kRosterMimeType), block(CellForm::kExact).toUtf8());
  QApplication::clipboard()->setMimeData(copied);
}

// The clipboard's tab-separated text, from the current cell down and to the
// right in the order the table shows; a first line of column names sends each
// field to the column it names, from the current row down.
void RosterPage::PasteRoster() {
  // A copy made by this editor carries the exact bytes; anything else is read as shown.
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr) return;
  // Settles two things: which clipboard text is parsed, and whether CheckPaste reads the cells as
  // exact or as shown.
  const bool exact = clipboard->hasFormat(QLatin1String(kRosterMimeType));
  TextLines lines = ParseTabSeparated(
      StoredText(exact ? QString::fromUtf8(clipboard->data(QLatin1String(kRosterMimeType)))
                       : clipboard->text()));
  if (lines.empty()) return;
  const Result<PlacedPaste> placed =
      PlacePaste(std::move(lines), kRosterTableColumns, order_->rowCount(),
                 AnchorOfPaste(*table_->selectionModel()));
  if (!placed) {
    platform_.ShowRefusal({tr("Paste refused"), Latin(placed.error().message)});
    return;
  }
  std::vector<PastedCell> cells;
  for (const PlacedField& field : placed->fields) {
    // View rows become player numbers: if view row 2 shows source row 6, a field placed there goes
    // to player 7.
    cells.push_back(
        {order_->mapToSource(order_->index(field.row, 0)).row() + 1, field.column, field.text});
  }
  const Result<CheckedPaste> checked =
      CheckPaste(model_, roster_->team(), cells, exact ? CellForm::kExact : CellForm::kShown);
  if (!checked) {
    platform_.ShowRefusal({tr("Paste refused"), Latin(checked.error().message)});
    return;
  }
  StorePaste(editor_, *checked, PasteIntoTeamStepName(roster_->team()));
  // A paste that was stored can still have something to say: fields that were skipped, or notes
  // from the check.
  if (const std::string note = PasteNote(placed->skipped, checked->notes); !note.empty()) {
    ShowStatusNote(this, Latin(note));
  }
}

}  // namespace rinkedit
