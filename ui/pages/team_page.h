// The team page, frame fr1: choosing the team shown (the list cb1 and the
// scroll bar scl1, whose position is the team x 10) and editing its names,
// skills 2 to 6 and comment lines.
//
// Handlers, for the user's own actions only: cb1_Click and scl1_Change show
// the team chosen on every page (through the Selection); cb1_GotFocus and
// scl1_GotFocus store the player page into the team being left first;
// ed_teamname_LostFocus, ed_franchise_LostFocus and StoreComment(k) for
// ed_comment1..4_LostFocus store a field the user typed into; StoreSkill(k)
// for cb_team1..5_Click stores the skill list picked.
//
// The page reads the model and writes it only through the edit layer; it
// shows every change of the team shown as the edit layer tells it. The team
// list names every team as it is named now: after a rename, an undo, an
// import or another ROM loaded.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "edit/model_change.h"
#include "rom/league_rules.h"
#include "ui/pages/page.h"

class QComboBox;
class QLineEdit;

namespace rinkedit {

class UserScrollBar;

class TeamPage : public Page {
  Q_OBJECT

 public:
  explicit TeamPage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  void cb1_Click();
  void cb1_GotFocus();
  void scl1_GotFocus();
  void scl1_Change();
  void ed_teamname_LostFocus();
  void ed_franchise_LostFocus();
  void StoreComment(int comment);  // 1..4
  void StoreSkill(int list);       // 1..5: skill list + 1

 private:
  void CreateControls(QWidget* frame);
  void LayOut(QWidget* frame);
  void Connect();
  int ScrollBarTeam() const;  // from scl1's position
  // The team list's entries, "Team 03: CALDERWICK", as the teams are named now.
  void ShowTeamNames();
  QString TeamEntryText(int team) const;
  void ShowTeam();  // every field of the team shown
  void ShowSkills(const Team& team);
  void OnTeamChanged(int team);
  void OnModelChanged(const ModelChange& change);

  QComboBox* team_list_ = nullptr;                                  // cb1
  UserScrollBar* team_scroll_ = nullptr;                            // scl1
  QLineEdit* name_field_ = nullptr;                                 // ed_teamname
  QLineEdit* franchise_field_ = nullptr;                            // ed_franchise
  std::array<QLineEdit*, layout::kCommentCount> comment_fields_{};  // ed_comment1..4
  std::array<QComboBox*, kEditedSkills> skill_lists_{};             // cb_team1..5: skills 2..6
};

}  // namespace rinkedit
