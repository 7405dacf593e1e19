// The roster table's operations on the players selected in it: insert a slot,
// delete players, move them up or down (Alt+Up, Alt+Down), move them to
// another team and trade them with another team's players, and the drop of
// dragged rows; and Change values… of the selected cells (ui/bulk_values.h). Each is a core
// operation (rom/roster_moves.h) made one named undo step through the edit layer; a refusal is
// shown and changes nothing.
//
// The actions are the table's context menu and the window's Edit menu; their
// shortcuts work while the keyboard is in the roster page.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "base/core_error.h"
#include "rom/roster_moves.h"
#include "ui/pages/page.h"

class QSortFilterProxyModel;

namespace rinkedit {

class RosterModel;
class RosterView;

class RosterActions : public QObject {
  Q_OBJECT

 public:
  RosterActions(const PageContext& context, RosterModel& roster, QSortFilterProxyModel& order,
                RosterView& table, QWidget* page);

  // In menu order.
  std::vector<QAction*> actions() const {
    return {act_insert,       act_delete, act_move_up,      act_move_down,
            act_move_to_team, act_trade,  act_change_values};
  }

  QAction* act_insert = nullptr;         // act_insertplayer
  QAction* act_delete = nullptr;         // act_deleteplayers
  QAction* act_move_up = nullptr;        // act_moveup
  QAction* act_move_down = nullptr;      // act_movedown
  QAction* act_move_to_team = nullptr;   // act_movetoteam
  QAction* act_trade = nullptr;          // act_trade
  QAction* act_change_values = nullptr;  // act_changevalues

  void InsertPlayer();
  void DeletePlayers();
  void MoveUp();
  void MoveDown();
  void MoveToTeam();
  void TradeWithTeam();
  void ChangeValues();
  // Dragged rows dropped before the row `view_row` shows (rowCount: at the end).
  void DropRows(int view_row);

 private:
  // The players of the selected rows, ascending; the current row's when none.
  std::vector<int> SelectedPlayers() const;
  // Stores the field being edited, then applies `outcome` as the step
  // `step_name`, or shows its refusal under `title`. True when applied.
  bool Apply(const CoreResult<RosterOutcome>& outcome, const std::string& step_name,
             const QString& title);
  // Selects the rows of players `players` of the team shown.
  void SelectPlayers(const std::vector<int>& players);
  // The team the user chooses from the others that are `offered`, the list
  // opening on `initial` when it is one of them; 0 on Cancel.
  int ChooseOtherTeam(const QString& title, const QString& prompt,
                      const std::function<bool(int)>& offered, int initial = 0);
  // A team's name as a message shows it, without the blanks a save fills it with.
  QString ShownTeamName(int team) const;
  // "12 A. BERG", or "12 (no name)".
  QString NumberedPlayer(int team, int player) const;
  // "player 12 A. BERG", "players 3 A. BERG, 4 C. DAHL and 5 (no name)".
  QString PlayersWords(int team, const std::vector<int>& players) const;
  void UpdateEnabled();

  const PageContext context_;
  RosterModel& roster_;
  QSortFilterProxyModel& order_;
  RosterView& table_;
};

// "2 players" or "1 player", as the core counts them in step names.
QString PlayerCountText(std::size_t count);

}  // namespace rinkedit
