// The player page, frame fr2: one player of the team shown (the spinner
// udn_player chooses which), in the skater or the goalkeeper layout that its
// position code chooses.
//
// Handlers, for the user's own actions only: udn_player_Change shows the
// player stepped to, udn_player_UpClick and udn_player_DownClick first store
// the name into the player being left; ed_playername_LostFocus stores the
// name; StoreStatField(field, n) for ed_stats1, ed_stats2 and ed_goal3..6
// stores a typed number, StoreSkaterSum(field, n) for ed_stats3 and ed_stats4
// stores it with stat 5 as the sum; StoreRating(n) for cb_stats6..10_Click,
// cb_POS_Click, cb_hand_Click and cb_style_Click store the entry picked;
// StoreFlags for the seven chk_..._Click stores the flag byte. CommitPlayer
// stores the whole page before the team shown changes.
//
// The position list offers what the goalkeeper rule allows
// (PositionChoicesFor); showing a player never stores anything. The page
// writes the model only through the edit layer and shows every change of the
// player shown as the edit layer tells it.
#pragma once

#include <array>
#include <vector>

#include "edit/model_change.h"
#include "rom/league_rules.h"
#include "ui/pages/page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace rinkedit {

class PlayerSpinner;
class RatingListModel;

class PlayerPage : public Page {
  Q_OBJECT

 public:
  explicit PlayerPage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  // Shows the player of the selection in the layout its position code chooses.
  void ShowPlayer();
  // Everything the page holds into the player shown, as one step; usually all
  // of it is stored already and no step is made.
  void CommitPlayer();

  void udn_player_Change();
  void udn_player_UpClick();
  void udn_player_DownClick();
  void ed_playername_LostFocus();
  void cb_POS_Click();
  void cb_hand_Click();
  void cb_style_Click();
  void StoreStatField(QLineEdit* field, int stat);
  void StoreSkaterSum(QLineEdit* field, int stat);  // stat 3 or 4
  // What the store rule made of `typed` for stat `stat`, if it changed it.
  QString StatNote(const QString& typed, int stat, int stored) const;
  void StoreRating(int stat);  // 6..10
  void StoreFlags();

 private:
  void CreateControls(QWidget* frame);
  void LayOut(QWidget* frame);
  void Connect();
  // Clamps `value` to what stat `stat` may hold and stores it as the shown
  // player's stat.
  void StoreStat(double value, int stat);
  void FillPositionList(int player, const Team& team);
  void ShowSkaterLayout(const Player& player);
  void ShowGoalkeeperLayout(const Player& player);
  void ShowCaptions(bool goalkeeper);
  void ShowGoalkeeperStyle(int stat6);
  void ShowPlayerValue(const ModelChange& change);
  void ShowStat(int stat);  // one stat of the shown player, in the layout shown
  void OnModelChanged(const ModelChange& change);
  FlagBoxes Flags() const;
  const Team& ShownTeam() const;
  const Player& ShownPlayer() const;

  RatingListModel* ratings_ = nullptr;  // one list model shared by the five rating lists
  bool shown_goalkeeper_ = false;       // the layout ShowPlayer chose last
  int shown_position_ = -1;             // the position code ShowPlayer showed last
  QLineEdit* typed_field_ = nullptr;    // the field whose number is being stored

  PlayerSpinner* spinner_ = nullptr;                // udn_player
  QLabel* number_label_ = nullptr;                  // lbl_player: "7/32"
  QLineEdit* name_field_ = nullptr;                 // ed_playername
  QComboBox* position_list_ = nullptr;              // cb_POS
  QComboBox* hand_list_ = nullptr;                  // cb_hand
  QComboBox* style_list_ = nullptr;                 // cb_style
  std::array<QLineEdit*, 5> stat_fields_{};         // ed_stats1..5 (skater layout)
  std::array<QLineEdit*, 4> goal_fields_{};         // ed_goal3..6 (goalkeeper layout)
  std::array<QComboBox*, 5> rating_lists_{};        // cb_stats6..10
  std::array<QLabel*, 5> rating_captions_{};        // lbl_stats6..10
  std::array<QCheckBox*, kFlagBits> flag_boxes_{};  // chk_scr1, chk_scr2, chk_pk1, ..., chk_chk
};

}  // namespace rinkedit
