#include "ui/pages/league_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScopedValueRollback>
#include <algorithm>
#include <map>

#include "rom/league_rules.h"
#include "ui/actions/bulk_values.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/pages/roster_page.h"
#include "ui/platform/platform.h"
#include "ui/tables/cell_block.h"
#include "ui/tables/league_filter.h"
#include "ui/tables/league_model.h"
#include "ui/tables/roster_paste.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

LeaguePage::LeaguePage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  league_ = new LeagueModel(editor_, this);
  filter_ = new LeagueFilter(*league_, this);
  CreateControls();
  connect(&editor_, &ModelEditor::changed, this, [this](const ModelChange& change, ChangeOrigin) {
    league_->OnModelChanged(change);
    if (change.what == ModelChange::What::kModel || change.what == ModelChange::What::kTeamName) {
      for (int t = 1; t <= layout::kTeamCount; ++t) {
        team_list_->setItemText(t, QStringLiteral("%1 %2").arg(t).arg(Latin(model_.team(t).name)));
      }
    }
    UpdateCount();
  });
}

void LeaguePage::CreateControls() {
  filter_field_ = new QLineEdit(this);
  filter_field_->setObjectName(QStringLiteral("ed_leaguefilter"));
  filter_field_->setAccessibleName(tr("Filter players by name"));
  filter_field_->setPlaceholderText(tr("Part of a name (Ctrl+F)"));
  filter_field_->setMinimumWidth(
      filter_field_->fontMetrics().horizontalAdvance(filter_field_->placeholderText()) / 2);
  filter_field_->setClearButtonEnabled(true);
  auto* find = new QAction(tr("Filter players"), this);
  find->setShortcut(QKeySequence::Find);
  find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(find);
  connect(find, &QAction::triggered, this, [this] {
    filter_field_->setFocus(Qt::ShortcutFocusReason);
    filter_field_->selectAll();
  });

  team_list_ = new QComboBox(this);
  team_list_->setObjectName(QStringLiteral("cb_leagueteam"));
  team_list_->setAccessibleName(tr("Team of the players shown"));
  team_list_->addItem(tr("All teams"), 0);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    team_list_->addItem(QStringLiteral("%1 %2").arg(t).arg(Latin(model_.team(t).name)), t);
  }
  position_list_ = new QComboBox(this);
  position_list_->setObjectName(QStringLiteral("cb_leagueposition"));
  position_list_->setAccessibleName(tr("Position of the players shown"));
  position_list_->addItem(tr("All positions"), -1);
  for (int code = 0; code < kPositionCount; ++code) {
    position_list_->addItem(Latin(PositionName(code)), code);
  }

  table_ = new RosterView(this);
  table_->setObjectName(QStringLiteral("tbl_league"));
  table_->setAccessibleName(tr("Players of the league"));
  table_->setDragDropMode(QAbstractItemView::NoDragDrop);
  table_->setModel(filter_);
  table_->setItemDelegate(new RosterDelegate(
      [this](const QModelIndex& index) -> std::pair<const RosterModel*, QModelIndex> {
        const QModelIndex cell = filter_->mapToSource(index);
        if (!cell.isValid() || cell.column() == LeagueModel::kTeamColumn) return {nullptr, {}};
        return {&league_->Roster(cell.row()), league_->RosterCell(cell)};
      },
      table_));
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* header = table_->horizontalHeader();
  header->setSortIndicatorClearable(true);
  table_->setSortingEnabled(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSectionResizeMode(QHeaderView::Interactive);
  const QFontMetrics metrics = header->fontMetrics();
  for (int column = 0; column < LeagueModel::kColumnCount; ++column) {
    header->resizeSection(
        column, std::max(40, metrics.horizontalAdvance(LeagueModel::ColumnName(column)) + 18));
  }
  header->resizeSection(LeagueModel::kTeamColumn, metrics.horizontalAdvance(QLatin1Char('M')) * 9);
  header->resizeSection(LeagueModel::kTeamColumn + 1 + RosterModel::kNameColumn,
                        metrics.horizontalAdvance(QLatin1Char('M')) * 11);
  header->resizeSection(LeagueModel::kTeamColumn + 1 + RosterModel::kPositionColumn,
                        metrics.horizontalAdvance(QStringLiteral("3 - Right Defender")) + 14);

  count_label_ = new QLabel(this);
  count_label_->setObjectName(QStringLiteral("lbl_leaguecount"));

  // The team page's Alt+N and the player page's Alt+M stay theirs: the name
  // filter is reached with Ctrl+F, the team list by Tab from it.
  auto* name_label = new QLabel(tr("Name:"), this);
  name_label->setBuddy(filter_field_);
  auto* team_label = new QLabel(tr("Team:"), this);
  team_label->setBuddy(team_list_);
  auto* position_label = new QLabel(tr("&Position:"), this);
  position_label->setBuddy(position_list_);
  // The lists ask only for a short width, so that the name field keeps room
  // for what one types on a narrow window.
  for (QComboBox* list : {team_list_, position_list_}) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
  }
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
  layout->setRowStretch(1, 1);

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
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &LeaguePage::tbl_league_RowChange);
  connect(table_, &RosterView::copyPressed, this, &LeaguePage::CopyLeague);
  connect(table_, &RosterView::pastePressed, this, &LeaguePage::PasteLeague);
  connect(league_, &LeagueModel::refused, this, [this](const QString& reason) {
    MessageRequest box;
    box.title = tr("Value not stored");
    box.prompt = reason;
    box.icon = MessageIcon::Error;
    platform_.ShowMessage(box);
  });
  connect(league_, &LeagueModel::noted, this,
          [this](const QString& note) { ShowStatusNote(this, note); });
  auto* change_values = new QAction(tr("&Change values…"), this);
  change_values->setObjectName(QStringLiteral("act_leaguechangevalues"));
  change_values->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
  change_values->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(change_values, &QAction::triggered, this, &LeaguePage::ChangeValues);
  addAction(change_values);
  table_->addAction(change_values);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  UpdateCount();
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
  if (!current.isValid()) return;
  const PlayerPlace place = league_->Place(current.row());
  if (place.team == selection_.team() && place.player == selection_.player()) return;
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
  std::vector<QStringList> lines;
  if (block->whole_rows) {
    QStringList names;
    for (int column = block->left; column <= block->right; ++column) {
      names << LeagueModel::ColumnName(column);
    }
    lines.push_back(names);
  }
  for (int row = block->top; row <= block->bottom; ++row) {
    QStringList fields;
    const int league_row = filter_->mapToSource(filter_->index(row, 0)).row();
    for (int column = block->left; column <= block->right; ++column) {
      fields << league_->CopyText(league_row, column, RosterModel::Form::kShown);
    }
    lines.push_back(fields);
  }
  auto* copied = new QMimeData;
  copied->setText(ToTabSeparated(lines));
  QApplication::clipboard()->setMimeData(copied);
}

void LeaguePage::PasteLeague() {
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr) return;
  std::vector<QStringList> lines = ParseTabSeparated(clipboard->text());
  if (lines.empty()) return;
  const QModelIndex anchor = PasteAnchor(*table_->selectionModel());
  const int first_row = anchor.isValid() ? anchor.row() : 0;
  const int first_column = anchor.isValid() ? anchor.column() : 0;
  // A first line of column names: "Team" and the roster table's names.
  std::vector<int> columns;
  const bool by_part = lines.front().size() > 1;
  int known = 0;
  for (const QString& field : lines.front()) {
    int column = -1;
    if (field.trimmed().compare(QStringLiteral("Team"), Qt::CaseInsensitive) == 0) {
      column = LeagueModel::kTeamColumn;
    } else if (const int roster_column = RosterPage::ColumnNamed(field, by_part);
               roster_column >= 0) {
      column = roster_column + 1;
    }
    columns.push_back(column);
    known += column >= 0;
  }
  const bool named = known * 2 >= static_cast<int>(lines.front().size()) && known > 0;
  if (named) lines.erase(lines.begin());

  MessageRequest box;
  box.title = tr("Paste refused");
  box.icon = MessageIcon::Error;
  if (first_row + static_cast<int>(lines.size()) > filter_->rowCount()) {
    box.prompt = tr("Nothing was pasted: the text has %1 rows, and the table shows %2 from the "
                    "current row down.")
                     .arg(lines.size())
                     .arg(filter_->rowCount() - first_row);
    platform_.ShowMessage(box);
    return;
  }
  // The cells of each team's roster, in the order the teams come.
  std::map<RosterModel*, std::vector<PastedCell>> by_team;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int row =
        filter_->mapToSource(filter_->index(first_row + static_cast<int>(line), 0)).row();
    RosterModel& roster = league_->Roster(row);
    std::vector<PastedCell>& cells = by_team[&roster];
    for (qsizetype field = 0; field < lines[line].size(); ++field) {
      const int column = named ? (static_cast<std::size_t>(field) < columns.size()
                                      ? columns[static_cast<std::size_t>(field)]
                                      : -1)
                               : first_column + static_cast<int>(field);
      // The team column shows where a row belongs: it is not pasted.
      if (column <= LeagueModel::kTeamColumn || column >= LeagueModel::kColumnCount) continue;
      cells.push_back({league_->Place(row).player - 1, column - 1, lines[line][field]});
    }
  }
  for (auto& [roster, cells] : by_team) {
    const QString refusal =
        PasteIntoRoster(*roster, cells, {}, RosterModel::Form::kShown, nullptr, true);
    if (refusal.isEmpty()) continue;
    box.prompt = tr("Team %1: %2").arg(roster->team()).arg(refusal);
    platform_.ShowMessage(box);
    return;
  }
  QStringList notes;
  {
    const ModelEditor::Group step(editor_, tr("paste into the league table"));
    for (auto& [roster, cells] : by_team) {
      QStringList team_notes;
      static_cast<void>(
          PasteIntoRoster(*roster, cells, {}, RosterModel::Form::kShown, &team_notes));
      for (const QString& note : team_notes)
        notes << tr("team %1 %2").arg(roster->team()).arg(note);
    }
  }
  if (!notes.isEmpty()) ShowStatusNote(this, tr("Pasted; ") + notes.join(QStringLiteral("; ")));
}

void LeaguePage::ChangeValues() {
  fields_.StoreFieldBeingEdited();
  std::vector<RosterCell> cells;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
    const QModelIndex cell = filter_->mapToSource(index);
    if (cell.column() == LeagueModel::kTeamColumn) continue;
    cells.push_back({&league_->Roster(cell.row()), league_->RosterCell(cell)});
  }
  ChangeSelectedValues(cells, editor_, platform_);
}

}  // namespace rinkedit
