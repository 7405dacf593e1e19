/*
 * Shows the players of the league in one table, narrowed by a name, a team and a position, and
 * lets the user copy, paste and change their values there. The table sits on a LeagueFilter over a
 * LeagueModel, so its row numbers are those of the filter and are mapped to the source before the
 * league model is asked for a player. Stored edits come back through the editor's changed signal,
 * which refreshes the model and the count below the table. The current row also drives the
 * selection shared with the other pages.
 */
#include "ui/pages/league_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

#include "edit/pasted_text.h"
#include "edit/roster_paste.h"
#include "rom/league_rules.h"
#include "ui/actions/bulk_values.h"
#include "ui/edit/field_text.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/platform/platform.h"
#include "ui/tables/cell_block.h"
#include "ui/tables/league_filter.h"
#include "ui/tables/league_model.h"
#include "ui/tables/player_table.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {
LeaguePage::LeaguePage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  // Both models come before the controls: CreateTable hands the filter to the table, and
  // UpdateCount reads the rows of both.
  league_ = new LeagueModel(editor_, this);
  filter_ = new LeagueFilter(*league_, this);
  CreateControls();
  connect(&editor_, &ModelEditor::changed, this, [this](const ModelChange& change, ChangeOrigin) {
    league_->OnModelChanged(change);
    if (change.what == ModelChange::What::kModel || change.what == ModelChange::What::kTeamName) {
      for (int t = 1; t <= layout::kTeamCount; ++t) {
        // Entry t is team t because "All teams" holds entry 0. Only the text is replaced, so the
        // chosen entry and the number stored with it stay, and the filter with them.
        team_list_->setItemText(t, QStringLiteral("%1 %2").arg(t).arg(Latin(model_.team(t).name)));
      }
    }
    UpdateCount();
  });
}

// The order matters: LayOut places widgets that the two steps before it make, and the signals are
// connected last, so filling the lists, which moves their index from -1 to 0, runs no handler.
void LeaguePage::CreateControls() {
  CreateFilters();
  CreateTable();
  LayOut();
  ConnectControls();
  UpdateCount();
}

void LeaguePage::CreateFilters() {
  filter_field_ = new QLineEdit(this);
  filter_field_->setObjectName(QStringLiteral("ed_leaguefilter"));
  filter_field_->setAccessibleName(tr("Filter players by name"));
  filter_field_->setPlaceholderText(tr("Part of a name (Ctrl+F)"));
  filter_field_->setMinimumWidth(
      filter_field_->fontMetrics().horizontalAdvance(filter_field_->placeholderText()) / 2);
  filter_field_->setClearButtonEnabled(true);
  auto* find = new QAction(tr("Filter players"), this);
  find->setShortcut(QKeySequence::Find);
  // Ctrl+F acts only while the focus is inside this page, which leaves the key free elsewhere in
  // the window.
  find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(find);
  connect(find, &QAction::triggered, this, [this] {
    filter_field_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next key typed replaces it.
    filter_field_->selectAll();
  });

  team_list_ = new QComboBox(this);
  team_list_->setObjectName(QStringLiteral("cb_leagueteam"));
  team_list_->setAccessibleName(tr("Team of the players shown"));
  // The number stored with an entry is what the filter gets; 0 is free to mean every team since
  // teams count from 1.
  team_list_->addItem(tr("All teams"), 0);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    team_list_->addItem(QStringLiteral("%1 %2").arg(t).arg(Latin(model_.team(t).name)), t);
  }
  position_list_ = new QComboBox(this);
  position_list_->setObjectName(QStringLiteral("cb_leagueposition"));
  position_list_->setAccessibleName(tr("Position of the players shown"));
  // Position codes start at 0, so "all" has to be -1 here; code 0 stands at entry 1.
  position_list_->addItem(tr("All positions"), -1);
  for (int code = 0; code < kPositionCount; ++code) {
    position_list_->addItem(Latin(PositionName(code)), code);
  }
  // The lists ask only for a short width, so that the name field keeps room
  // for what one types on a narrow window.
  for (QComboBox* list : {team_list_, position_list_}) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
  }
}

void LeaguePage::CreateTable() {
  table_ = new RosterView(this);
  table_->setObjectName(QStringLiteral("tbl_league"));
  table_->setAccessibleName(tr("Players of the league"));
  table_->setDragDropMode(QAbstractItemView::NoDragDrop);
  // The delegate works on cells of a team's roster, so each table index is translated twice: from
  // filter to league row, then to the roster and its cell. The table is its parent because
  // setItemDelegate takes no ownership.
  table_->setItemDelegate(new RosterDelegate(
      [this](const QModelIndex& index) -> std::pair<const RosterModel*, QModelIndex> {
        const QModelIndex cell = filter_->mapToSource(index);
        // The team column belongs to no roster; the null model tells the delegate so.
        if (!cell.isValid() || cell.column() == LeagueModel::kTeamColumn) return {nullptr, {}};
        return {&league_->Roster(cell.row()), league_->RosterCell(cell)};
      },
      table_));
  SetUpPlayerTable(*table_, *filter_, kLeagueTableColumns);

  auto* change_values = new QAction(tr("&Change values…"), this);
  change_values->setObjectName(QStringLiteral("act_leaguechangevalues"));
  change_values->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
  change_values->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(change_values, &QAction::triggered, this, &LeaguePage::ChangeValues);
  // Added to the page, the shortcut also works from the filter fields; added to the table as well,
  // the action appears in its context menu, which lists the table's own actions.
  addAction(change_values);
  table_->addAction(change_values);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);

  count_label_ = new QLabel(this);
  count_label_->setObjectName(QStringLiteral("lbl_leaguecount"));
}

void LeaguePage::LayOut() {
  // The team page's Alt+N and the player page's Alt+M stay theirs: the name
  // filter is reached with Ctrl+F, the team list by Tab from it.
  auto* name_label = new QLabel(tr("Name:"), this);
  name_label->setBuddy(filter_field_);
  auto* team_label = new QLabel(tr("Team:"), this);
  team_label->setBuddy(team_list_);
  auto* position_label = new QLabel(tr("&Position:"), this);
  position_label->setBuddy(position_list_);
  auto* layout = new QGridLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(name_label);
  top->addWidget(filter_field_, 2);
  top->addWidget(team_label);
  top->addWidget(team_list_, 1);
  top->addWidget(position_label);
  top->addWidget(position_list_, 1);
  layout->addLayout(top, 0, 0);
  layout->addWidget(table_, 1, 0);
  layout->addWidget(count_label_, 2, 0);
  // Spare height goes to the table; the filters and the count keep theirs.
  layout->setRowStretch(1, 1);
}

void LeaguePage::ConnectControls() {
  // In these three handlers the filter is set before the count, which reads the rows left.
  connect(filter_field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    filter_->SetNameText(text);
    UpdateCount();
  });
  connect(team_list_, &QComboBox::currentIndexChanged, this, [this] {
    filter_->SetTeam(team_list_->currentData().toInt());
    UpdateCount();
  });
  connect(position_list_, &QComboBox::currentIndexChanged, this, [this] {
    filter_->SetPosition(position_list_->currentData().toInt());
    UpdateCount();
  });
  // Connected to the selection model the table has now: setting another model on the table later
  // would replace it and end these calls.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &LeaguePage::tbl_league_RowChange);
  connect(table_, &RosterView::copyPressed, this, &LeaguePage::CopyLeague);
  connect(table_, &RosterView::pastePressed, this, &LeaguePage::PasteLeague);
  connect(league_, &LeagueModel::refused, this,
          [this](const Refusal& refusal) { platform_.ShowRefusal(refusal); });
  connect(league_, &LeagueModel::noted, this,
          [this](const QString& note) { ShowStatusNote(this, note); });
}

std::vector<QWidget*> LeaguePage::TabOrder() const {
  return {filter_field_, team_list_, position_list_, table_};
}

void LeaguePage::UpdateCount() {
  count_label_->setText(
      tr("%1 of %2 players shown").arg(filter_->rowCount()).arg(league_->rowCount()));
}

// Selecting a row shows its team and player on the pages.
void LeaguePage::tbl_league_RowChange() {
  const QModelIndex current = filter_->mapToSource(table_->currentIndex());
  // No row is current, for instance when the filter leaves none.
  if (!current.isValid()) return;
  const PlayerPlace place = league_->Place(current.row());
  if (place.team == selection_.team() && place.player == selection_.player()) return;
  // The pending edit belongs to the player still selected, so it is stored before the selection
  // moves.
  fields_.StoreFieldBeingEdited();
  if (place.team != selection_.team()) selection_.LeaveTeam();
  selection_.Show(place.team, place.player);
}

// The selected cells' block as the table shows it; whole rows come with the
// column names as their first line, as the roster table copies them.
void LeaguePage::CopyLeague() {
  const std::optional<CellBlock> block =
      SelectedBlock(*table_->selectionModel(), LeagueModel::kColumnCount);
  if (!block) return;
  auto* copied = new QMimeData;
  // Block rows are filter rows, so each is mapped to its league row before its text is read.
  copied->setText(
      Latin(ToTabSeparated(CopiedLines(*block, kLeagueTableColumns, [this](int row, int column) {
        return StoredText(league_->CopyText(filter_->mapToSource(filter_->index(row, 0)).row(),
                                            column, CellForm::kShown));
      }))));
  // The clipboard takes ownership of the data.
  QApplication::clipboard()->setMimeData(copied);
}

// Works in stages: split the text, place it on the table, check every cell, then store. Both
// refusals return before the store, so a refused paste changes nothing.
void LeaguePage::PasteLeague() {
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr) return;
  TextLines lines = ParseTabSeparated(StoredText(clipboard->text()));
  if (lines.empty()) return;
  const Result<PlacedPaste> placed =
      PlacePaste(std::move(lines), kLeagueTableColumns, filter_->rowCount(),
                 AnchorOfPaste(*table_->selectionModel()));
  if (!placed) {
    platform_.ShowRefusal({tr("Paste refused"), Latin(placed.error().message)});
    return;
  }
  std::vector<LeagueCell> cells;
  for (const PlacedField& field : placed->fields) {
    // Rows become team and player before anything is stored, since a stored name or position could
    // change which rows the filter shows.
    const PlayerPlace place =
        league_->Place(filter_->mapToSource(filter_->index(field.row, 0)).row());
    cells.push_back({place.team, place.player, field.column, field.text});
  }
  const Result<std::vector<CheckedPaste>> checked = CheckLeaguePaste(model_, cells);
  if (!checked) {
    platform_.ShowRefusal({tr("Paste refused"), Latin(checked.error().message)});
    return;
  }
  const std::vector<std::string> notes = StoreLeaguePaste(editor_, *checked);
  if (const std::string note = PasteNote(placed->skipped, notes); !note.empty()) {
    ShowStatusNote(this, Latin(note));
  }
}

void LeaguePage::ChangeValues() {
  // Stored first, so that the change starts from what the user last typed.
  fields_.StoreFieldBeingEdited();
  std::vector<RosterCell> cells;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
    const QModelIndex cell = filter_->mapToSource(index);
    // A selected team cell is passed over: it has no roster cell to change.
    if (cell.column() == LeagueModel::kTeamColumn) continue;
    cells.push_back({&league_->Roster(cell.row()), league_->RosterCell(cell)});
  }
  ChangeSelectedValues(cells, editor_, platform_);
}

}  // namespace rinkedit
