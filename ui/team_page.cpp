// The team page: choosing the current team and editing its names, skills and
// comment lines.
#include <QScopedValueRollback>

#include "ui/field_text.h"
#include "ui/main_window.h"
#include "ui/roster_model.h"
#include "ui/store_rules.h"

namespace rinkedit {

void MainWindow::cb1_Click() {
  const int team = cb1->currentIndex() + 1;
  if (team < 1 || team > layout::kTeamCount) return;
  scl1->SetValueQuietly(team * 10);
  ShowTeamFields(team);
}

void MainWindow::scl1_Change() {
  const int team = CurrentTeam();
  {
    QScopedValueRollback<bool> updating(updating_, true);
    cb1->setCurrentIndex(team - 1);
  }
  ShowTeamFields(team);
}

void MainWindow::ShowTeamFields(int team_number) {
  QScopedValueRollback<bool> updating(updating_, true);
  const Team& team = state_.model.team(team_number);
  roster->SetTeam(team_number);
  ed_teamname->setText(ShownText(team.name));
  ed_franchise->setText(ShownText(team.franchise));
  PaintGradients();
  ShowPlayer();  // the spinner keeps its value: the same player number in the new team
  for (int c = 1; c <= layout::kCommentCount; ++c) {
    comment_fields_[static_cast<std::size_t>(c - 1)]->setText(ShownText(team.comment(c)));
  }
  ShowSkills(team);
}

void MainWindow::ShowSkills(const Team& team) {
  for (int k = 1; k <= 5; ++k) {
    const int skill = team.skill(k + 1);
    SelectEntry(skill_lists_[static_cast<std::size_t>(k - 1)],
                static_cast<int>(RoundHalfEven(skill / 10.0)), StoredValueText(skill));
  }
}

// Before the team can change, the player page goes into the team being left.
void MainWindow::cb1_GotFocus() {
  CommitPlayer();
}
void MainWindow::scl1_GotFocus() {
  cb1_GotFocus();
}

// A field the user has not typed into since it was shown stores nothing: what it
// shows may be less than the model holds (a comment's bytes after its NUL, a
// franchise name longer than 13), and passing through must not cut it.
void MainWindow::ed_teamname_LostFocus() {
  if (!ed_teamname->isModified()) return;
  editor_.SetTeamName(CurrentTeam(), StoredTeamName(ed_teamname->text()));
}

void MainWindow::ed_franchise_LostFocus() {
  if (!ed_franchise->isModified()) return;
  editor_.SetFranchise(CurrentTeam(), StoredFranchise(ed_franchise->text()));
}

void MainWindow::StoreComment(int comment) {
  QLineEdit* field = comment_fields_[static_cast<std::size_t>(comment - 1)];
  if (!field->isModified()) return;
  editor_.SetComment(CurrentTeam(), comment, StoredComment(field->text()));
}

void MainWindow::ed_comment1_LostFocus() {
  StoreComment(1);
}
void MainWindow::ed_comment2_LostFocus() {
  StoreComment(2);
}
void MainWindow::ed_comment3_LostFocus() {
  StoreComment(3);
}
void MainWindow::ed_comment4_LostFocus() {
  StoreComment(4);
}

void MainWindow::StoreSkill(int list) {
  const int entry = skill_lists_[static_cast<std::size_t>(list - 1)]->currentIndex();
  if (entry < 0) return;
  editor_.SetSkill(CurrentTeam(), list + 1, StoredSkill(entry));
}

void MainWindow::cb_team1_Click() {
  StoreSkill(1);
}
void MainWindow::cb_team2_Click() {
  StoreSkill(2);
}
void MainWindow::cb_team3_Click() {
  StoreSkill(3);
}
void MainWindow::cb_team4_Click() {
  StoreSkill(4);
}
void MainWindow::cb_team5_Click() {
  StoreSkill(5);
}

}  // namespace rinkedit
