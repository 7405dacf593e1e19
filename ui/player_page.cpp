// The player page: one player of the current team, in the skater or the
// goalkeeper layout, and the roster rule that keeps the goalkeepers in one
// block ending with player 32.
#include <QScopedValueRollback>

#include "ui/field_text.h"
#include "ui/main_window.h"
#include "ui/player_stores.h"
#include "ui/position_list.h"
#include "ui/store_rules.h"

namespace rinkedit {

const Team& MainWindow::CurrentTeamData() const {
  return state_.model.team(CurrentTeam());
}
const Player& MainWindow::CurrentPlayerData() const {
  return CurrentTeamData().player(CurrentPlayer());
}

int MainWindow::StoreStat(double value, int stat) {
  const std::uint8_t stored = StoredStat(value, stat);
  editor_.SetStat(CurrentTeam(), CurrentPlayer(), stat, stored);
  return stored;
}

// Text fields store only what the user typed (isModified): a name or number
// merely shown and passed through stays as the model holds it, even where the
// field cannot show it whole (a name longer than 15, a stat 5 that is not the
// sum of stats 3 and 4).
void MainWindow::StorePlayerName() {
  if (!ed_playername->isModified()) return;
  editor_.SetPlayerName(CurrentTeam(), CurrentPlayer(), StoredPlayerName(ed_playername->text()));
}

// The field a number was typed into shows it back as a plain number, even where
// the layout shows two digits, until the player is shown again.
void MainWindow::StoreStatField(QLineEdit* field, int stat) {
  if (!field->isModified()) return;
  QScopedValueRollback<QLineEdit*> source(typed_field_, field);
  editor_.SetStat(CurrentTeam(), CurrentPlayer(), stat, StoredStatText(field->text(), stat));
}

// A skater's stat 5 is the sum of stats 3 and 4, stored whenever either is: one step.
void MainWindow::StoreSkaterSum(QLineEdit* field, int stat) {
  if (!field->isModified()) return;
  QScopedValueRollback<QLineEdit*> source(typed_field_, field);
  StoreSkaterStat(editor_, CurrentTeam(), CurrentPlayer(), stat,
                  StoredStatText(field->text(), stat));
}

void MainWindow::udn_player_Change() {
  ShowPlayer();
}
void MainWindow::udn_player_UpClick() {
  StorePlayerName();
}
void MainWindow::udn_player_DownClick() {
  StorePlayerName();
}
void MainWindow::ed_playername_LostFocus() {
  StorePlayerName();
}
void MainWindow::ed_stats1_LostFocus() {
  StoreStatField(ed_stats1, 1);
}
void MainWindow::ed_stats2_LostFocus() {
  StoreStatField(ed_stats2, 2);
}
void MainWindow::ed_stats3_LostFocus() {
  StoreSkaterSum(ed_stats3, 3);
}
void MainWindow::ed_stats4_LostFocus() {
  StoreSkaterSum(ed_stats4, 4);
}
void MainWindow::ed_goal3_LostFocus() {
  StoreStatField(ed_goal3, 3);
}
void MainWindow::ed_goal4_LostFocus() {
  StoreStatField(ed_goal4, 4);
}
void MainWindow::ed_goal5_LostFocus() {
  StoreStatField(ed_goal5, 5);
}

// A goalkeeper's stat 6 is one byte shown twice, as a number in ed_goal6 and as
// the style in cb_style; whichever the user edits stores it, and the change
// shows it in the other.
void MainWindow::ed_goal6_LostFocus() {
  StoreStatField(ed_goal6, 6);
}

void MainWindow::cb_style_Click() {
  const int style = cb_style->currentIndex();
  if (style >= 0) StoreStat(style, 6);
}

void MainWindow::ShowGoalkeeperStyle(int stat6) {
  SelectEntry(cb_style, stat6, StoredValueText(stat6));
}

void MainWindow::StoreRating(int stat) {
  const int entry = rating_lists_[static_cast<std::size_t>(stat - 6)]->currentIndex();
  if (entry >= 0) StoreStat(entry, stat);
}

void MainWindow::cb_stats6_Click() {
  StoreRating(6);
}
void MainWindow::cb_stats7_Click() {
  StoreRating(7);
}
void MainWindow::cb_stats8_Click() {
  StoreRating(8);
}
void MainWindow::cb_stats9_Click() {
  StoreRating(9);
}
void MainWindow::cb_stats10_Click() {
  StoreRating(10);
}

// The layout and the position list follow the new code at once: the change
// shows the player again (model_views.cpp).
void MainWindow::cb_POS_Click() {
  if (cb_POS->currentIndex() < 0) return;
  StoreStat(cb_POS->currentData().toInt(), kPositionStat);
}

void MainWindow::cb_hand_Click() {
  if (cb_hand->currentIndex() >= 0) StoreStat(cb_hand->currentIndex(), kHandStat);
}

std::array<bool, kFlagBoxes> MainWindow::FlagBoxes() const {
  std::array<bool, kFlagBoxes> boxes{};
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) boxes[bit] = flag_boxes_[bit]->isChecked();
  return boxes;
}

// The flag byte is built from the seven boxes alone: a click clears bit 128.
void MainWindow::StoreFlags() {
  StoreStat(StoredFlags(FlagBoxes(), 0), kFlagStat);
}

void MainWindow::chk_chk_Click() {
  StoreFlags();
}
void MainWindow::chk_pk1_Click() {
  StoreFlags();
}
void MainWindow::chk_pk2_Click() {
  StoreFlags();
}
void MainWindow::chk_pp1_Click() {
  StoreFlags();
}
void MainWindow::chk_pp2_Click() {
  StoreFlags();
}
void MainWindow::chk_scr1_Click() {
  StoreFlags();
}
void MainWindow::chk_scr2_Click() {
  StoreFlags();
}

void MainWindow::ShowPlayer() {
  const int p = CurrentPlayer();
  if (p == 0) return;
  QScopedValueRollback<bool> updating(updating_, true);
  const Team& team = CurrentTeamData();
  const Player& player = team.player(p);

  ed_stats1->setText(QString::number(player.stat(1)));
  ed_stats2->setText(QString::number(player.stat(2)));
  for (int stat = 7; stat <= 10; ++stat) {
    SelectEntry(rating_lists_[static_cast<std::size_t>(stat - 6)], player.stat(stat),
                StoredValueText(player.stat(stat)));
  }
  FillPositionList(p, team);
  SelectEntry(cb_hand, player.stat(kHandStat), StoredValueText(player.stat(kHandStat)));
  for (std::size_t bit = 0; bit < flag_boxes_.size(); ++bit) {
    flag_boxes_[bit]->setChecked((player.stat(kFlagStat) >> bit) & 1);
  }
  if (player.stat(kPositionStat) == kGoalkeeperCode) {
    ShowGoalkeeperLayout(player);
  } else {
    ShowSkaterLayout(player);
  }
  udn_player->setMaximum(team.player_count);
  ed_playername->setText(ShownText(player.name));
  lbl_player->setText(QStringLiteral("%1/%2").arg(p).arg(team.player_count));
}

// Rebuilds cb_POS for player p by the first rule that fits.
void MainWindow::FillPositionList(int p, const Team& team) {
  const PositionChoices choices = PositionChoicesFor(team, p);
  cb_POS->clear();
  for (int code : choices.codes) AddPosition(cb_POS, code);
  if (choices.forced) {
    editor_.EnforceGoalkeeper(CurrentTeam(), p);
    cb_POS->setCurrentIndex(0);
  } else {
    const int code = team.player(p).stat(kPositionStat);
    const QString text = PositionText(code);
    SelectEntry(cb_POS, code, text.isEmpty() ? StoredValueText(code) : text);
  }
  shown_position_ = team.player(p).stat(kPositionStat);
}

void MainWindow::ShowSkaterLayout(const Player& player) {
  shown_goalkeeper_ = false;
  ed_stats3->setText(QString::number(player.stat(3)));
  ed_stats4->setText(QString::number(player.stat(4)));
  ed_stats5->setText(QString::number(player.stat(5)));
  ed_stats3->setEnabled(true);
  ed_stats4->setEnabled(true);
  ed_stats5->setEnabled(false);
  for (QLineEdit* field : {ed_goal3, ed_goal4, ed_goal5, ed_goal6}) {
    field->clear();
    field->setEnabled(false);
  }
  SelectEntry(cb_stats6, player.stat(6), StoredValueText(player.stat(6)));
  cb_stats6->setEnabled(true);
  SelectEntry(cb_style, 0, QString());
  cb_style->setEnabled(false);
  lbl_stats6->setText(QStringLiteral("Skating"));
  lbl_stats7->setText(QStringLiteral("Shot"));
  lbl_stats8->setText(QStringLiteral("Strength"));
  lbl_stats9->setText(QStringLiteral("Handling"));
  lbl_stats10->setText(QStringLiteral("Defense"));
  chk_scr1->setText(QStringLiteral("SCR1"));
  for (std::size_t bit = 1; bit < flag_boxes_.size(); ++bit) flag_boxes_[bit]->setEnabled(true);
}

void MainWindow::ShowGoalkeeperLayout(const Player& player) {
  shown_goalkeeper_ = true;
  for (QLineEdit* field : {ed_stats3, ed_stats4, ed_stats5}) {
    field->clear();
    field->setEnabled(false);
  }
  ed_goal3->setText(QString::number(player.stat(3)));
  ed_goal4->setText(TwoDigits(player.stat(4)));
  ed_goal5->setText(QString::number(player.stat(5)));
  ed_goal6->setText(TwoDigits(player.stat(6)));
  for (QLineEdit* field : {ed_goal3, ed_goal4, ed_goal5, ed_goal6}) field->setEnabled(true);
  cb_stats6->setEnabled(false);
  ShowGoalkeeperStyle(player.stat(6));
  cb_style->setEnabled(true);
  lbl_stats6->setText(QStringLiteral("Style"));
  lbl_stats7->setText(QStringLiteral("Glove"));
  lbl_stats8->setText(QStringLiteral("Stick"));
  lbl_stats9->setText(QStringLiteral("Aggression"));
  chk_scr1->setText(QStringLiteral("N/S"));
  for (std::size_t bit = 1; bit < flag_boxes_.size(); ++bit) flag_boxes_[bit]->setEnabled(false);
}

// Everything the page holds into the current player, as one step; usually all
// of it is stored already and no step is made.
void MainWindow::CommitPlayer() {
  const int t = CurrentTeam();
  const int p = CurrentPlayer();
  ModelEditor::Group step(editor_, QStringLiteral("team %1 player %2").arg(t).arg(p));
  const Player& player = CurrentPlayerData();
  StoreStatField(ed_stats1, 1);
  StoreStatField(ed_stats2, 2);
  for (int stat = 7; stat <= 10; ++stat) StoreRating(stat);
  // A list with no entry selected shows a stored value it cannot hold: kept.
  if (cb_POS->currentIndex() >= 0) StoreStat(cb_POS->currentData().toInt(), kPositionStat);
  cb_hand_Click();
  // The boxes agree with the low seven bits already (a click stores at once);
  // bit 128, which no box shows, is kept.
  StoreStat(StoredFlags(FlagBoxes(), player.stat(kFlagStat)), kFlagStat);
  if (player.stat(kPositionStat) == kGoalkeeperCode) {
    StoreStatField(ed_goal3, 3);
    StoreStatField(ed_goal4, 4);
    StoreStatField(ed_goal5, 5);
    StoreStatField(ed_goal6, 6);
  } else {
    StoreStatField(ed_stats3, 3);
    StoreStatField(ed_stats4, 4);
    StoreStatField(ed_stats5, 5);  // as shown: not summed again
    StoreRating(6);
  }
  StorePlayerName();
}

}  // namespace rinkedit
