// Showing changes of the model: every change the edit layer tells of is shown
// wherever the window shows that value. A step undone or redone first brings
// its team, player, kit or slot into view, so the user sees what came back.
#include <QScopedValueRollback>
#include <cstdlib>

#include "ui/field_text.h"
#include "ui/main_window.h"
#include "ui/roster_model.h"

namespace rinkedit {

using What = ModelChange::What;

void MainWindow::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  roster->OnModelChanged(change);
  // The roster rule is applied by ShowPlayer itself, which shows its result.
  if (origin == ChangeOrigin::kRule) return;
  if (change.what == What::kModel) {
    if (origin == ChangeOrigin::kLoad) UpdateTitle();
    RefreshPages();
    ShowSlot(cb_BPEG->currentIndex() + 1);
    ModelEdited();
    ShowRosterGaps();
    return;
  }
  if (origin == ChangeOrigin::kUndo || origin == ChangeOrigin::kRedo) Reveal(change);
  switch (change.what) {
    case What::kTeamName:
    case What::kFranchise:
    case What::kSkill:
    case What::kComment:
      ShowTeamValue(change);
      break;
    case What::kColour:
      if (change.team == CurrentTeam() && change.kit == CurrentKit()) PaintGradients();
      break;
    case What::kPlayerName:
    case What::kPlayerStat:
      ShowPlayerValue(change);
      break;
    case What::kSlotFile:
      if (change.index == cb_BPEG->currentIndex() + 1) ShowSlot(change.index);
      break;
    case What::kModel:
      break;
  }
  // What a save would take depends on the texts in the free area and the pictures.
  if (change.what == What::kFranchise || change.what == What::kPlayerName ||
      change.what == What::kSlotFile) {
    ModelEdited();
  }
  if (change.what == What::kPlayerName) ShowRosterGaps();
}

void MainWindow::Reveal(const ModelChange& change) {
  if (change.what == What::kSlotFile) {
    if (change.index >= 1 && change.index <= layout::kSlotCount) {
      QScopedValueRollback<bool> updating(updating_, true);
      cb_BPEG->setCurrentIndex(change.index - 1);
    }
    return;
  }
  if (change.team == 0) return;
  if (change.what == What::kColour && change.kit != CurrentKit()) {
    (change.kit == kAwayKit ? opt_away : opt_home)->setChecked(true);
    PaintGradients();
  }
  const bool other_player = change.player != 0 && change.player != CurrentPlayer();
  if (other_player) {
    QScopedValueRollback<bool> updating(updating_, true);
    udn_player->setValue(change.player);
  }
  if (change.team != CurrentTeam()) {
    {
      QScopedValueRollback<bool> updating(updating_, true);
      cb1->setCurrentIndex(change.team - 1);
    }
    cb1_Click();  // the team refresh, which shows the player too
  } else if (other_player) {
    ShowPlayer();
  }
}

void MainWindow::ShowTeamValue(const ModelChange& change) {
  if (change.team != CurrentTeam()) return;
  QScopedValueRollback<bool> updating(updating_, true);
  const Team& team = state_.model.team(change.team);
  switch (change.what) {
    case What::kTeamName:
      ed_teamname->setText(ShownText(team.name));
      break;
    case What::kFranchise:
      ed_franchise->setText(ShownText(team.franchise));
      break;
    case What::kComment:
      comment_fields_[static_cast<std::size_t>(change.index - 1)]->setText(
          ShownText(team.comment(change.index)));
      break;
    case What::kSkill:
      ShowSkills(team);
      break;
    default:
      break;
  }
}

void MainWindow::ShowPlayerValue(const ModelChange& change) {
  if (change.team != CurrentTeam()) return;
  if (change.player != CurrentPlayer()) {
    // A neighbour's position decides which entries this player's list offers.
    if (change.what == What::kPlayerStat && change.index == kPositionStat &&
        std::abs(change.player - CurrentPlayer()) == 1) {
      ShowPlayer();
    }
    return;
  }
  if (change.what == What::kPlayerName) {
    QScopedValueRollback<bool> updating(updating_, true);
    ed_playername->setText(ShownText(CurrentPlayerData().name));
    return;
  }
  ShowStat(change.index);
}

// One stat of the shown player, in the controls of the layout shown.
void MainWindow::ShowStat(int stat) {
  QScopedValueRollback<bool> updating(updating_, true);
  const int value = CurrentPlayerData().stat(stat);
  const QString number = QString::number(value);
  const auto two_digits = [&](QLineEdit* field) {
    field->setText(field == typed_field_ ? number : TwoDigits(value));
  };
  switch (stat) {
    case 1:
      ed_stats1->setText(number);
      break;
    case 2:
      ed_stats2->setText(number);
      break;
    case 3:
      (shown_goalkeeper_ ? ed_goal3 : ed_stats3)->setText(number);
      break;
    case 4:
      if (shown_goalkeeper_) {
        two_digits(ed_goal4);
      } else {
        ed_stats4->setText(number);
      }
      break;
    case 5:
      (shown_goalkeeper_ ? ed_goal5 : ed_stats5)->setText(number);
      break;
    case 6:
      if (shown_goalkeeper_) {
        two_digits(ed_goal6);
        ShowGoalkeeperStyle(value);
      } else {
        SelectEntry(cb_stats6, value, StoredValueText(value));
      }
      break;
    case 7:
    case 8:
    case 9:
    case 10:
      SelectEntry(rating_lists_[static_cast<std::size_t>(stat - 6)], value, StoredValueText(value));
      break;
    case kPositionStat:
      // A new code may change the layout and the entries offered: the whole page.
      if (value != shown_position_) ShowPlayer();
      break;
    case kHandStat:
      SelectEntry(cb_hand, value, StoredValueText(value));
      break;
    case kFlagStat:
      for (std::size_t bit = 0; bit < flag_boxes_.size(); ++bit) {
        flag_boxes_[bit]->setChecked((value >> bit) & 1);
      }
      break;
    default:
      break;  // stats 11 and 15 are not shown
  }
}

}  // namespace rinkedit
