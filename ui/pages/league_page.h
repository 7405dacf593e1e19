// The league page, a tab beside the roster page: every named player of the
// league in one table (tbl_league), with the team as its first column and the
// roster table's columns, cell rules and copy. The filter field
// (ed_leaguefilter, Ctrl+F) narrows the rows to names holding the text as one
// types; the lists cb_leagueteam and cb_leagueposition to one team or one
// position. Selecting a row shows that team and player on the pages; editing a
// cell is one undo step, as in the roster table.
#pragma once

#include "ui/pages/page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rinkedit {

class LeagueFilter;
class LeagueModel;
class RosterView;

class LeaguePage : public Page {
  Q_OBJECT

 public:
  explicit LeaguePage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  LeagueModel& league() { return *league_; }
  LeagueFilter& filter() { return *filter_; }

  void tbl_league_RowChange();
  void CopyLeague();
  // The clipboard's tab-separated text from the current cell down and to the
  // right, as the roster table pastes it (a first line of column names sends
  // fields to the columns it names); checked whole in every team first, then
  // stored as one step.
  void PasteLeague();
  void ChangeValues();  // act_leaguechangevalues: Change values… of the selected cells

 private:
  // The filter field and lists, the table and its actions, their layout and
  // what each control's signals do.
  void CreateControls();
  void CreateFilters();
  void CreateTable();
  void LayOut();
  void ConnectControls();
  void UpdateCount();

  LeagueModel* league_ = nullptr;
  LeagueFilter* filter_ = nullptr;
  RosterView* table_ = nullptr;         // tbl_league
  QLineEdit* filter_field_ = nullptr;   // ed_leaguefilter
  QComboBox* team_list_ = nullptr;      // cb_leagueteam
  QComboBox* position_list_ = nullptr;  // cb_leagueposition
  QLabel* count_label_ = nullptr;       // lbl_leaguecount
};

}  // namespace rinkedit
