/*
 * Turns the selection in the roster table into changes of the league model. An operation stores
 * the field being edited, reads the selection as slot numbers, and passes these with the team
 * shown to a core function, which gives a new model or a refusal. Apply shows the refusal or hands
 * the model to the editor as a named undo step; SelectPlayers or a status note then shows the
 * result. Slots count from 1 in the roster's own order and table rows from 0 in the order shown,
 * so positions cross the sorting proxy in both directions.
 */
#include "ui/actions/roster_actions.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <algorithm>
#include <string>

#include "base/problem_words.h"
#include "edit/step_names.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "ui/actions/bulk_values.h"
#include "ui/edit/field_text.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/platform/platform.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

QString PlayerCountText(std::size_t count) {
  return QString::fromStdString(PlayerCount(count));
}

RosterActions::RosterActions(const PageContext& context, RosterModel& roster,
                             QSortFilterProxyModel& order, RosterView& table, QWidget* page)
    : QObject(page), context_(context), roster_(roster), order_(order), table_(table) {
  const auto make = [page](const QString& text, const char* name, const QKeySequence& keys,
                           const QString& tip) {
    auto* action = new QAction(text, page);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    // A shortcut then works while the page or a widget inside it has the focus. It depends on
    // addAction below: being a child of the page does not tie an action's shortcut to it.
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
  // A sort column of -1 means the rows stand in roster order; 0 already is a sorted column, hence
  // the comparison with 0.
  const bool roster_order = order_.sortColumn() < 0;
  act_move_up->setEnabled(roster_order);
  act_move_down->setEnabled(roster_order);
  table_.setDragEnabled(roster_order);
}

// Cells are selected, not rows, so a player turns up once per selected cell: cells in source rows
// 4, 4 and 2 give 5, 5, 3, which become 3, 5. Sorting comes first because unique drops just
// neighbouring duplicates, and callers take front() as the lowest slot. The result is empty when
// nothing is selected and there is no current cell.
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

// False covers both a refusal and a change the editor does not apply, so callers read
// outcome->placed after true alone. The outcome is const, so its model is not moved out here.
bool RosterActions::Apply(const CoreResult<RosterOutcome>& outcome, const std::string& step_name,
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
  // NoUpdate moves the current cell without touching the selection, which select then replaces in
  // one go. The column stays the one the user was in, or 0 when there was no current cell and
  // column() gave -1.
  table_.selectionModel()->setCurrentIndex(
      order_.mapFromSource(roster_.index(players.front() - 1, column)),
      QItemSelectionModel::NoUpdate);
  table_.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void RosterActions::InsertPlayer() {
  // A shortcut does not move the focus, so text still being typed would otherwise be missing from
  // the model the core function is about to read.
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  // Qualified, because plain InsertPlayer would find this member instead of the core function. Of
  // several selected players, the lowest slot decides where the empty one goes.
  const CoreResult<RosterOutcome> outcome =
      rinkedit::InsertPlayer(context_.model, team, players.front());
  if (Apply(outcome, InsertPlayerStepName(team, players.front()), tr("Insert refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::DeletePlayers() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = rinkedit::DeletePlayers(context_.model, team, players);
  if (Apply(outcome, DeletePlayersStepName(players.size(), team), tr("Delete refused"))) {
    // Deleted players have no new place to select, so the slot of the first one is taken, where a
    // later player has moved up: after deleting 3 and 5, slot 3 is selected.
    SelectPlayers({std::min(players.front(), layout::kPlayersPerTeam)});
  }
}

void RosterActions::MoveUp() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  // The method is public and can be called without the action, so the action's state is checked
  // here too: in a sorted table, up on the screen is not up in the roster.
  if (players.empty() || !act_move_up->isEnabled()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ShiftPlayers(context_.model, team, players, -1);
  if (Apply(outcome, MoveUpStepName(players.size(), team), tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::MoveDown() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty() || !act_move_down->isEnabled()) return;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ShiftPlayers(context_.model, team, players, 1);
  if (Apply(outcome, MoveDownStepName(players.size(), team), tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

void RosterActions::DropRows(int view_row) {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty() || order_.sortColumn() >= 0) return;
  // The core is told which slot to insert before. Dropped above a shown row whose source row is 4,
  // the players go before slot 5; a drop below the last row has no row to map and gives one past
  // the last slot.
  const int before = view_row >= order_.rowCount()
                         ? layout::kPlayersPerTeam + 1
                         : order_.mapToSource(order_.index(view_row, 0)).row() + 1;
  const int team = roster_.team();
  const CoreResult<RosterOutcome> outcome = ReorderPlayers(context_.model, team, players, before);
  if (Apply(outcome, ReorderStepName(players.size(), team), tr("Move refused"))) {
    SelectPlayers(outcome->placed);
  }
}

// A chosen row is turned back into a team through teams, which grows in step with request.items.
// With team 3 shown and the others offered, rows 0, 1, 2 stand for teams 1, 2, 4, so an initial of
// 4 opens on row 2. An initial of 0, or one not in the list, falls back to the first row.
int RosterActions::ChooseOtherTeam(const QString& title, const QString& prompt,
                                   const std::function<bool(int)>& offered, int initial) {
  ChoiceRequest request;
  request.title = title;
  request.prompt = prompt;
  std::vector<int> teams;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (t == roster_.team() || !offered(t)) continue;
    if (t == initial) request.initial = {static_cast<int>(teams.size())};
    teams.push_back(t);
    request.items.push_back(tr("%1 %2").arg(t).arg(ShownTeamName(t)));
  }
  if (request.initial.empty()) request.initial = {0};
  const std::optional<std::vector<int>> chosen = context_.platform.ChooseItems(request);
  if (!chosen || chosen->size() != 1) return 0;
  return teams.at(static_cast<std::size_t>(chosen->front()));
}

QString RosterActions::ShownTeamName(int team) const {
  return MessageText(std::string(problem_words::ShownName(context_.model.team(team).name)));
}

QString RosterActions::NumberedPlayer(int team, int player) const {
  const std::string_view name =
      problem_words::ShownName(context_.model.team(team).player(player).name);
  return name.empty() ? tr("%1 (no name)").arg(player)
                      : tr("%1 %2").arg(player).arg(MessageText(std::string(name)));
}

// Expects at least one player, as takeLast needs an element. The last one is taken off to follow
// "and"; with one player nothing is left to join, and it stands alone.
QString RosterActions::PlayersWords(int team, const std::vector<int>& players) const {
  QStringList named;
  for (const int p : players) named << NumberedPlayer(team, p);
  const QString last = named.takeLast();
  const QString all =
      named.isEmpty() ? last : named.join(QStringLiteral(", ")) + tr(" and ") + last;
  return (players.size() == 1 ? tr("player %1") : tr("players %1")).arg(all);
}

void RosterActions::MoveToTeam() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int from = roster_.team();
  const int to = ChooseOtherTeam(
      tr("Move to team"),
      tr("Move %1 of team %2 to &team:").arg(PlayerCountText(players.size())).arg(from),
      [](int) { return true; });
  if (to == 0) return;
  const CoreResult<RosterOutcome> outcome = rinkedit::MoveToTeam(context_.model, from, players, to);
  if (Apply(outcome, MoveToTeamStepName(players.size(), from, to), tr("Move refused"))) {
    ShowStatusNote(&table_, tr("Moved %1 from team %2 to team %3: now its %4")
                                .arg(PlayerCountText(players.size()))
                                .arg(from)
                                .arg(to)
                                .arg(PlayersWords(to, outcome->placed)));
  }
}

// Only teams with as many named players as are traded are offered, and only
// their named players; Cancel on the players goes back to the teams.
void RosterActions::TradeWithTeam() {
  context_.fields.StoreFieldBeingEdited();
  const std::vector<int> players = SelectedPlayers();
  if (players.empty()) return;
  const int team = roster_.team();
  const auto named = [this](int t) {
    std::vector<int> named_players;
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      if (!context_.model.team(t).player(p).name.empty()) named_players.push_back(p);
    }
    return named_players;
  };
  const auto enough = [&](int t) { return named(t).size() >= players.size(); };
  // Checked up front, since ChooseOtherTeam would otherwise show an empty list, where the preset
  // row 0 has no team behind it.
  bool any = false;
  for (int t = 1; t <= layout::kTeamCount; ++t) any = any || (t != team && enough(t));
  if (!any) {
    context_.platform.ShowRefusal(
        {tr("Trade refused"), tr("No other team has %1 with a name to trade for team %2's.")
                                  .arg(PlayerCountText(players.size()))
                                  .arg(team)});
    return;
  }
  int other = 0;
  std::vector<int> taken;
  // The variable other outlives a pass, so after Cancel on the players the team list opens on the
  // team chosen before. Cancel on the teams returns and changes nothing; the loop ends once
  // players were taken.
  while (taken.empty()) {
    other = ChooseOtherTeam(
        tr("Trade with team"),
        tr("Trade %1 of team %2 with &team:").arg(PlayerCountText(players.size())).arg(team),
        enough, other);
    if (other == 0) return;
    const std::vector<int> offered = named(other);
    ChoiceRequest request;
    request.title = tr("Trade with team");
    request.prompt = tr("&Players of team %1 to take for the %2 of team %3:")
                         .arg(other)
                         .arg(players.size())
                         .arg(team);
    request.count = static_cast<int>(players.size());
    for (const int p : offered) {
      const Player& player = context_.model.team(other).player(p);
      const int code = player.stat(kPositionStat);
      const QString position = PositionText(code);
      // Both texts are filled in by one arg call, so a percent sign in a player's name is not
      // taken for the second placeholder. A code without a position text is shown as its stored
      // value.
      request.items.push_back(tr("%1 (%2)").arg(
          NumberedPlayer(other, p), position.isEmpty() ? StoredValueText(code) : position));
    }
    const std::optional<std::vector<int>> chosen = context_.platform.ChooseItems(request);
    if (!chosen) continue;
    // Rows count among the named players offered, not among the slots: if slots 1, 2 and 4 have
    // names, row 2 is player 4.
    for (const int row : *chosen) taken.push_back(offered.at(static_cast<std::size_t>(row)));
  }
  // Both texts are made before the trade, because afterwards the same slots hold the other team's
  // players.
  const QString given = PlayersWords(team, players);
  const QString got = PlayersWords(other, taken);
  const CoreResult<RosterOutcome> outcome =
      TradePlayers(context_.model, team, players, other, taken);
  if (Apply(outcome, TradeStepName(players.size(), team, other), tr("Trade refused"))) {
    ShowStatusNote(
        &table_,
        tr("Traded %1 of team %2 for %3 of team %4").arg(given).arg(team).arg(got).arg(other));
  }
}

void RosterActions::ChangeValues() {
  context_.fields.StoreFieldBeingEdited();
  std::vector<RosterCell> cells;
  for (const QModelIndex& cell : table_.selectionModel()->selectedIndexes()) {
    // Works on cells, not players, so the fallback of SelectedPlayers to the current row does not
    // apply. Mapped to the source, the indexes belong to roster_ and do not depend on how the
    // table is sorted.
    cells.push_back({&roster_, order_.mapToSource(cell)});
  }
  ChangeSelectedValues(cells, context_.editor, context_.platform);
}

}  // namespace rinkedit
