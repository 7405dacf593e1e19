#include "ui/actions/roster_actions.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <algorithm>

#include "rom/layout.h"
#include "ui/actions/bulk_values.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/platform/platform.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"

namespace rinkedit {

QString PlayerCount(std::size_t count) {
  return count == 1 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(count);
}

RosterActions::RosterActions(const PageContext& context, RosterModel& roster,
                             QSortFilterProxyModel& order, RosterView& table, QWidget* page)
    : QObject(page), context_(context), roster_(roster), order_(order), table_(table) {
  const auto make = [page](const QString& text, const char* name, const QKeySequence& keys,
                           const QString& tip) {
    auto* action = new QAction(text, page);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(tip);
    page->addAction(action);
    return action;
  };
  act_insert =
      make(tr("&Insert player"), "act_insertplayer", QKeySequence(Qt::CTRL | Qt::Key_Insert),
           tr("An empty slot at the selected row; later players move down"));
  act_delete =
      make(tr("&Delete players"), "act_deleteplayers", QKeySequence(Qt::CTRL | Qt::Key_Delete),
           tr("The selected players leave the roster; later players move up"));
  act_move_up = make(tr("Move &up"), "act_moveup", QKeySequence(Qt::ALT | Qt::Key_Up),
                     tr("The selected players move one slot up"));
  act_move_down = make(tr("Move do&wn"), "act_movedown", QKeySequence(Qt::ALT | Qt::Key_Down),
                       tr("The selected players move one slot down"));
  act_move_to_team =
      make(tr("&Move to team…"), "act_movetoteam", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
           tr("The selected players join another team"));
  act_trade =
      make(tr("&Trade with team…"), "act_trade", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
           tr("The selected players and as many players of another team change places"));

  act_change_values = make(tr("&Change values…"), "act_changevalues",
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
                           tr("Set, add to or scale the selected stats and ratings"));
  connect(act_change_values, &QAction::triggered, this, &RosterActions::ChangeValues);
  connect(act_insert, &QAction::triggered, this, &RosterActions::InsertPlayer);
  connect(act_delete, &QAction::triggered, this, &RosterActions::DeletePlayers);
  connect(act_move_up, &QAction::triggered, this, &RosterActions::MoveUp);
  connect(act_move_down, &QAction::triggered, this, &RosterActions::MoveDown);
  connect(act_move_to_team, &QAction::triggered, this, &RosterActions::MoveToTeam);
  connect(act_trade, &QAction::triggered, this, &RosterActions::TradeWithTeam);
  connect(&table_, &RosterView::rowsDropped, this, &RosterActions::DropRows);
  // Moving rows follows the roster's order: not while the table is sorted.
  connect(&order_, &QSortFilterProxyModel::layoutChanged, this, &RosterActions::UpdateEnabled);
  UpdateEnabled();
}

void RosterActions::UpdateEnabled() {
  const bool roster_order = order_.sortColumn() < 0;
  act_move_up->setEnabled(roster_order);
  act_move_down->setEnabled(roster_order);
  table_.setDragEnabled(roster_order);
}

std::vector<int> RosterActions::SelectedPlayers() const {
  std::vector<int> players;
  for (const QModelIndex& cell : table_.selectionModel()->selectedIndexes()) {
    players.push_back(order_.mapToSource(cell).row() + 1);
  }
  if (players.empty() && table_.currentIndex().isValid()) {
    players.push_back(order_.mapToSource(table_.currentIndex()).row() + 1);
  }
  std::sort(players.begin(), players.end());
  players.erase(std::unique(players.begin(), players.end()), players.end());
  return players;
}

bool RosterActions::Apply(const CoreResult<RosterOutcome>& outcome, const QString& step_name,
                          const QString& title) {
  if (!outcome) {
    context_.platform.ShowRefusal({title, MessageText(Describe(outcome.error()))});
    return false;
  }
  return context_.editor.ApplyLeagueChange(outcome->model, step_name);
}

void RosterActions::SelectPlayers(const std::vector<int>& players) {
  if (players.empty()) return;
  QItemSelection rows;
  for (const int p : players) {
    const QModelIndex first = order_.mapFromSource(roster_.index(p - 1, 0));
    const QModelIndex last =
        order_.mapFromSource(roster_.index(p - 1, RosterModel::kColumnCount - 1));
    rows.select(first, last);
  }
  const int column = std::max(0, table_.currentIndex().column());
  context_.selection.SetPlayer(players.front());
  table_.selectionModel()->setCurrentIndex(
      order_.mapFromSource(roster_.index(players.front() - 1, column)),
      QItemSelectionModel::NoUpdate);
  table_.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void RosterActions::InsertPlayer() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome =
      rinkedit::InsertPlayer(context_.model, team, players.front());
  if (Apply(outcome, tr("insert a player at team %1 slot %2").arg(team).arg(players.front()),
            tr("Insert refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::DeletePlayers() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = rinkedit::DeletePlayers(context_.model, team, players);
  if (Apply(outcome, tr("delete %1 from team %2").arg(PlayerCount(players.size())).arg(team),
            tr("Delete refused"))) {
    SelectPlayers({std::min(players.front(), layout::kPlayersPerTeam)});
  }
}

void RosterActions::MoveUp() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty() || !act_move_up->isEnabled()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ShiftPlayers(context_.model, team, players, -1);
  if (Apply(outcome, tr("move %1 up in team %2").arg(PlayerCount(players.size())).arg(team),
            tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::MoveDown() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty() || !act_move_down->isEnabled()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ShiftPlayers(context_.model, team, players, 1);
  if (Apply(outcome, tr("move %1 down in team %2").arg(PlayerCount(players.size())).arg(team),
            tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::DropRows(int view_row) {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty() || order_.sortColumn() >= 0) return;
  const int before = view_row >= order_.rowCount()
                         ? layout::kPlayersPerTeam + 1
                         : order_.mapToSource(order_.index(view_row, 0)).row() + 1;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ReorderPlayers(context_.model, team, players, before);
  if (Apply(outcome, tr("move %1 in team %2").arg(PlayerCount(players.size())).arg(team),
            tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

int RosterActions::ChooseOtherTeam(const QString& title, const QString& prompt) {
  ChoiceRequest request;
  request.title = title;
  request.prompt = prompt;
  std::vector<int> teams;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (t == roster_.team()) continue;
    teams.push_back(t);
    request.items.push_back(tr("%1 %2").arg(t).arg(MessageText(context_.model.team(t).name)));
  }
  request.initial = {0};
  const std::optional<std::vector<int>> chosen = context_.platform.ChooseItems(request);
  if (!chosen || chosen->size() != 1) return 0;
  return teams.at(static_cast<std::size_t>(chosen->front()));
}

void RosterActions::MoveToTeam() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int from = roster_.team();
  const int to = ChooseOtherTeam(
      tr("Move to team"),
      tr("&Team that %1 of team %2 join:").arg(PlayerCount(players.size())).arg(from));
  if (to == 0) return;
  const CoreResult<RosterOutcome> outcome = rinkedit::MoveToTeam(context_.model, from, players, to);
  Apply(outcome,
        tr("move %1 from team %2 to team %3").arg(PlayerCount(players.size())).arg(from).arg(to),
        tr("Move refused"));
}

void RosterActions::TradeWithTeam() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  const int other = ChooseOtherTeam(
      tr("Trade with team"),
      tr("&Team to trade %1 of team %2 with:").arg(PlayerCount(players.size())).arg(team));
  if (other == 0) return;
  ChoiceRequest request;
  request.title = tr("Trade with team");
  request.prompt =
      tr("&Players of team %1 to take (%2):").arg(other).arg(PlayerCount(players.size()));
  request.count = static_cast<int>(players.size());
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const std::string& name = context_.model.team(other).player(p).name;
    request.items.push_back(name.empty() ? tr("%1 (no name)").arg(p)
                                         : tr("%1 %2").arg(p).arg(MessageText(name)));
  }
  const std::optional<std::vector<int>> chosen = context_.platform.ChooseItems(request);
  if (!chosen) return;
  std::vector<int> taken;
  for (const int row : *chosen) taken.push_back(row + 1);
  const CoreResult<RosterOutcome> outcome =
      TradePlayers(context_.model, team, players, other, taken);
  Apply(
      outcome,
      tr("trade %1 of team %2 with team %3").arg(PlayerCount(players.size())).arg(team).arg(other),
      tr("Trade refused"));
}

void RosterActions::ChangeValues() {
  context_.fields.StoreFieldBeingEdited();
  std::vector<RosterCell> cells;
  for (const QModelIndex& cell : table_.selectionModel()->selectedIndexes()) {
    cells.push_back({&roster_, order_.mapToSource(cell)});
  }
  ChangeSelectedValues(cells, context_.editor, context_.platform);
}

}  // namespace rinkedit
