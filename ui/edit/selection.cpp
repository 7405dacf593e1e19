/*
 * Keeps the current team and player, refuses numbers outside their ranges and signals the moves it
 * accepts; undone and redone steps reach it through the editor's changed signal.
 */
#include "ui/edit/selection.h"

#include "rom/layout.h"
#include "ui/edit/model_editor.h"

namespace rinkedit {

Selection::Selection(ModelEditor& editor, QObject* parent) : QObject(parent) {
  connect(&editor, &ModelEditor::changed, this, &Selection::OnModelChanged);
}

void Selection::LeaveTeam() {
  emit leavingTeam();
}

void Selection::SetTeam(int team) {
  if (team < 1 || team > layout::kTeamCount) return;
  team_ = team;
  emit teamChanged(team_);
}

void Selection::SetPlayer(int player) {
  if (player < 1 || player > layout::kPlayersPerTeam || player == player_) return;
  player_ = player;
  emit playerChanged(player_);
}

void Selection::Show(int team, int player) {
  if (team == team_ || team < 1 || team > layout::kTeamCount) {
    if (player != 0) SetPlayer(player);
    return;
  }
  // Set before SetTeam and without playerChanged, so that pages answering teamChanged already read
  // the new number. Player 0, or one out of range, keeps the old number.
  if (player >= 1 && player <= layout::kPlayersPerTeam) player_ = player;
  SetTeam(team);
}

void Selection::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  if (origin != ChangeOrigin::kUndo && origin != ChangeOrigin::kRedo) return;
  if (change.what == ModelChange::What::kModel || change.team == 0) return;
  Show(change.team, change.player);
}

}  // namespace rinkedit
