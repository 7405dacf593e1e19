// The real window started on the sample ROM with its dialogs scripted, and the
// user's ways of driving it: clicks, typing, leaving a field, picking entries.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tests/ui/support/scripted_platform.h"
#include "tests/ui/support/user_actions.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/controls.h"
#include "ui/window/main_window.h"

namespace rinkedit::testing {

// The window's controls, found by their object names.
struct WindowControls {
  QComboBox *cb1, *cb_team1, *cb_team2, *cb_team3, *cb_team4, *cb_team5;
  UserScrollBar* scl1;
  QLineEdit *ed_teamname, *ed_franchise, *ed_comment1, *ed_comment2, *ed_comment3, *ed_comment4;
  PlayerSpinner* udn_player;
  QLabel *lbl_player, *lbl_stats6;
  QLineEdit *ed_playername, *ed_stats1, *ed_stats2, *ed_stats3, *ed_stats4, *ed_stats5;
  QLineEdit *ed_goal3, *ed_goal4, *ed_goal5, *ed_goal6;
  QComboBox *cb_POS, *cb_hand, *cb_style, *cb_stats6, *cb_stats7, *cb_stats8, *cb_stats9,
      *cb_stats10;
  QCheckBox *chk_scr1, *chk_scr2, *chk_pk1, *chk_pk2, *chk_pp1, *chk_pp2, *chk_chk;
  QRadioButton *opt_home, *opt_away;
  Swatch *lbl_c1g1, *lbl_c2g1, *lbl_c1g2, *lbl_c3g3, *lbl_c2g4, *lbl_c3g4;
  QTabWidget* tab_pages;
  RosterView* tbl_roster;
  QPushButton* cmd_rosterorder;
  RosterModel* roster;
  QSortFilterProxyModel* roster_order;
  QComboBox* cb_BPEG;
  QLabel *lbl_bpegbytes, *lbl_BPEGfile;
  QPushButton* cmd_selectBPEG;
  QPushButton *cmd_input, *cmd_output, *cmd_save, *cmd_savevalues, *cmd_loadvalues;
  QLabel *lbl_input, *lbl_output;

  explicit WindowControls(QWidget& window);
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The sample ROM, written once for the suite.
  static QString SamplePath();
  static const std::vector<std::uint8_t>& SampleBytes();
  // Writes `bytes` into the suite's folder and returns the path.
  static QString WriteFile(const QString& name, const std::vector<std::uint8_t>& bytes);

  // A window started on the sample ROM, shown and active.
  void StartOnSample();
  MainWindow& window() { return *window_; }
  const WindowControls& ui() const { return *controls_; }
  ScriptedPlatform& platform() { return platform_; }
  const EditorModel& model() const { return window_->state().model; }
  const Player& PlayerData(int team, int player) const { return model().team(team).player(player); }
  // The model shown with `change` made, taken as a ROM load takes its model:
  // the pages show it, with a new history and no unsaved changes.
  void LoadChanged(const std::function<void(EditorModel&)>& change);
  // Team `team` with known positions, loaded: skaters up to player 29 (player
  // p with code p % 5), goalkeepers 30 to 32.
  void LoadKnownPositions(int team);

  // The team and player shown: scl1's position / 10, rounded, and udn_player's value.
  int CurrentTeam() const;
  int CurrentPlayer() const;
  // Shows team `team` and player `player` as cb1_Click and udn_player_Change do.
  void Show(int team, int player);

  // The entry `text` of the menu bar's menu `menu`, clicked with the mouse.
  void ChooseFromMenuBar(const QString& menu, const QString& text);

 private:
  static QTemporaryDir* folder_;
  ScriptedPlatform platform_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

}  // namespace rinkedit::testing
