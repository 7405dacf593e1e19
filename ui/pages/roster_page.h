// The roster page, beside the colour page: the 32 player slots of the team
// shown in a table (tbl_roster), edited in place through the edit layer,
// copied and pasted as tab-separated text, sorted by any column without
// moving the roster (cmd_rosterorder shows roster order again; unnamed rows
// last, rows kept in place while edited), and sorted from the keyboard
// (act_sortcolumn). Its current
// row is the player the player page shows: selecting a row shows that player,
// and the table follows the spinner.
#pragma once

#include "edit/model_change.h"
#include "ui/pages/page.h"

class QPushButton;
class QSortFilterProxyModel;

namespace rinkedit {

class RosterActions;
class RosterModel;
class RosterView;

class RosterPage : public Page {
  Q_OBJECT

 public:
  explicit RosterPage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  RosterModel& roster() { return *roster_; }
  // The view's order: sorted by a column, or the roster's.
  QSortFilterProxyModel& order() { return *order_; }
  // Insert, delete, move and trade players: the table's context menu and the Edit menu's.
  RosterActions& actions() { return *actions_; }

  void tbl_roster_RowChange();  // the user moved the table's current row
  void ShowRosterOrder();       // back to roster order from any sort
  void SortByCurrentColumn();   // act_sortcolumn: ascending, then descending
  void CopyRoster();
  void PasteRoster();

 private:
  void CreateTable();
  void SelectRosterRow(int player);

  RosterModel* roster_ = nullptr;
  QSortFilterProxyModel* order_ = nullptr;
  RosterView* table_ = nullptr;  // tbl_roster
  RosterActions* actions_ = nullptr;
  QPushButton* roster_order_button_ = nullptr;  // cmd_rosterorder
  bool following_player_ = false;               // the table's row is being set to the player shown
};

}  // namespace rinkedit
