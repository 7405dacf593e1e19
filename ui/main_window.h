// The editor's one window, frm1: the team page, the player page, the colour
// page, the image slot page and the file buttons, grouped in frames.
//
// Every control carries its name as its Qt object name, and every handled
// event is a method named after its control and event (cb1_Click,
// ed_teamname_LostFocus, ...). Handlers run for the user's own actions only:
// the window listens to signals that code setting a value does not raise
// (activated, clicked, the spinner's steps, the scroll bar's actions) and to
// focus changes, so showing a value never stores one.
//
// The current team lives in scl1 (position = team x 10) and the current player
// in udn_player; every handler reads them from there. The window owns the
// EditorState; the platform asks the user everything.
//
// No handler writes the model: each turns its control's value into the stored
// value by the store rules (store_rules.h) and hands it to the edit layer
// (model_editor.h), which makes the undo step and tells the window what
// changed; OnModelChanged then shows it wherever it is shown.
//
// The methods are spread over one file per page: main_window.cpp (the
// controls and their layout), startup.cpp, team_page.cpp, player_page.cpp,
// colour_page.cpp, image_slot_page.cpp, roster_page.cpp, save_actions.cpp,
// values_actions.cpp, status_bar.cpp, model_views.cpp (showing changes) and menus.cpp (the menu
// bar, the title and closing).
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/colour.h"
#include "ui/controls.h"
#include "ui/editor_state.h"
#include "ui/model_change.h"
#include "ui/model_editor.h"
#include "ui/platform.h"
#include "ui/store_rules.h"

namespace rinkedit {

class GameColourStrip;
class RatingListModel;
class RosterModel;
class RosterView;

// What OpenRom did with the user's choice.
struct OpenRomResult {
  enum class Outcome { Accepted, NoFile, Refused };
  Outcome outcome = Outcome::NoFile;
  QString path;     // the file chosen, when there was one
  QString refusal;  // why the file was refused
  bool accepted() const { return outcome == Outcome::Accepted; }
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up up to the event loop: insists on a ROM (the ROM-required loop),
  // fills the lists, shows team 1 and player 1 and shows the window. False when
  // the user gave up without a ROM; the window was then never shown.
  bool StartUp();

  // Asks for a ROM file and loads it. An accepted file replaces the image and
  // the model (the chosen pictures stay chosen) and is shown at once; a refused
  // one changes nothing at all, edits included. Shows no message itself.
  OpenRomResult OpenRom();
  // Shows the current player, then the team refresh for the team selected in
  // cb1. Does nothing before start-up has filled the lists.
  void RefreshPages();

  EditorState& state() { return state_; }
  const EditorState& state() const { return state_; }
  ModelEditor& editor() { return editor_; }
  int CurrentTeam() const;    // from scl1's position
  int CurrentPlayer() const;  // from udn_player
  int CurrentKit() const;     // kAwayKit when opt_away is selected

  // Player page operations.
  void ShowPlayer();
  void CommitPlayer();
  // Clamps `value` to a byte (stat 1 to 0..254: a record that began with 0xFF
  // would end the roster), stores it as the current player's stat and returns it.
  int StoreStat(double value, int stat);
  // Stores the text field that has the keyboard focus, as leaving it would:
  // run before anything that reads the model or may show other values.
  void StoreFieldBeingEdited();
  void StorePlayerName();

  // Colour page operations.
  void PaintGradients();
  Rgb PickColour(int endpoint);

  // The handled events.
  void cb1_Click();
  void cb1_GotFocus();
  void scl1_GotFocus();
  void scl1_Change();
  void ed_teamname_LostFocus();
  void ed_franchise_LostFocus();
  void ed_comment1_LostFocus();
  void ed_comment2_LostFocus();
  void ed_comment3_LostFocus();
  void ed_comment4_LostFocus();
  void cb_team1_Click();
  void cb_team2_Click();
  void cb_team3_Click();
  void cb_team4_Click();
  void cb_team5_Click();

  void udn_player_Change();
  void udn_player_UpClick();
  void udn_player_DownClick();
  void ed_playername_LostFocus();
  void ed_stats1_LostFocus();
  void ed_stats2_LostFocus();
  void ed_stats3_LostFocus();
  void ed_stats4_LostFocus();
  void ed_goal3_LostFocus();
  void ed_goal4_LostFocus();
  void ed_goal5_LostFocus();
  void ed_goal6_LostFocus();  // keeps cb_style in step with a goalkeeper's stat 6
  void cb_stats6_Click();
  void cb_stats7_Click();
  void cb_stats8_Click();
  void cb_stats9_Click();
  void cb_stats10_Click();
  void cb_POS_Click();
  void cb_hand_Click();
  void cb_style_Click();
  void chk_chk_Click();
  void chk_pk1_Click();
  void chk_pk2_Click();
  void chk_pp1_Click();
  void chk_pp2_Click();
  void chk_scr1_Click();
  void chk_scr2_Click();

  void opt_home_Click();
  void opt_away_Click();
  void lbl_c1g1_Click();
  void lbl_c2g1_Click();
  void lbl_c3g1_Click();
  void lbl_c4g1_Click();
  void lbl_c1g4_Click();
  void lbl_c2g4_Click();
  void lbl_c3g4_Click();
  void lbl_c4g4_Click();

  void cb_BPEG_Click();
  void cmd_selectBPEG_Click();
  void cmd_input_Click();
  void cmd_output_Click();
  void cmd_save_Click();
  void cmd_savevalues_Click();
  void cmd_loadvalues_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Asks "Save changes?" while there are unsaved changes; stays open on Cancel
  // or when the save is refused or cancelled.
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window.cpp
  void CreateControls();
  void LayOut();
  void SetTabOrder();
  void Connect();
  void OnFocusIn(QObject* watched);
  void OnFocusOut(QObject* watched);
  bool FilterWheel(QObject* watched);
  std::vector<QWidget*> WheelGuarded() const;  // the controls a wheel may step
  bool FilterShortcutOverride(QObject* watched, QKeyEvent* key);

  // startup.cpp
  void FillLists();
  // Selects entry `index` of `list`. A stored value that the list has no entry
  // for selects none and is shown as `stored` instead, so the user sees it and a
  // commit (which skips a list with no selection) keeps it.
  static void SelectEntry(QComboBox* list, int index, const QString& stored);
  void ShowRefusal(const OpenRomResult& result);

  // colour_page.cpp: the strips of the colours the game will show, below the swatches.
  void AddGameStrips(QGridLayout* colours);

  // team_page.cpp
  void ShowTeamFields(int team);  // the team refresh after scl1 has moved
  void ShowSkills(const Team& team);
  void StoreComment(int comment);
  void StoreSkill(int list);

  // player_page.cpp
  void StoreRating(int stat);
  void StoreFlags();
  void StoreStatField(QLineEdit* field, int stat);
  void StoreSkaterSum(QLineEdit* field, int stat);
  void FillPositionList(int player, const Team& team);
  void ShowSkaterLayout(const Player& player);
  void ShowGoalkeeperLayout(const Player& player);
  void ShowGoalkeeperStyle(int stat6);
  std::array<bool, kFlagBoxes> FlagBoxes() const;
  const Team& CurrentTeamData() const;
  const Player& CurrentPlayerData() const;

  // save_actions.cpp
  // Saves to the output file, asking for one when none is chosen and asking
  // before a save that would leave named players out: the edited ROM, or a BPS
  // or IPS patch to it when the file's name ends in .bps or .ips. True when
  // written.
  bool SaveToOutput();
  bool ConfirmRosterGaps();
  void PressSave();  // as a click on Save: the button takes the focus first

  // status_bar.cpp: the space a save would take, and roster gaps.
  void ModelEdited();
  void ShowRosterGaps();

  // model_views.cpp: every change of the model, shown where it shows.
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);
  void Reveal(const ModelChange& change);  // the team, player, kit or slot of a step
  void ShowTeamValue(const ModelChange& change);
  void ShowPlayerValue(const ModelChange& change);
  void ShowStat(int stat);
  void ShowSlot(int slot);  // image_slot_page.cpp

  // roster_page.cpp: the roster table beside the colour page.
  void CreateRoster(QWidget* page);
  void tbl_roster_RowChange();  // the user moved the table's current row
  void SelectRosterRow(int player);
  void ShowRosterOrder();  // back to roster order from any sort
  void CopyRoster();
  void PasteRoster();

  // menus.cpp
  void CreateMenus();
  void UpdateTitle();
  void ShowAbout();

  Platform& platform_;
  EditorState state_;
  ModelEditor editor_{state_.model};
  // True while code fills the pages: the focus changes that this causes (a
  // field being disabled, say) store nothing.
  bool updating_ = false;
  bool shown_goalkeeper_ = false;       // the layout ShowPlayer chose last
  int shown_position_ = -1;             // the position code ShowPlayer showed last
  QLineEdit* typed_field_ = nullptr;    // the field whose number is being stored
  bool following_player_ = false;       // the table's row is being set to udn_player's
  RatingListModel* ratings_ = nullptr;  // one list model shared by the five rating lists

 public:
  // The controls, named as the form names them. Owned by Qt's parent chain.
  QGroupBox *fr1, *fr2, *fr3, *fr4, *fr5, *fr6;
  QLabel *lbl1, *lbl2, *lbl3, *lbl4, *lbl5, *lbl6, *lbl7, *lbl8, *lbl9, *lbl10, *lbl11, *lbl12,
      *lbl13, *lbl14, *lbl15, *lbl17, *lbl18, *lbl21, *lbl22, *lbl23, *lbl24, *lbl25, *lbl26,
      *lbl27, *lbl28, *lbl29, *lbl30, *lbl31, *lbl32;

  // Team page.
  QComboBox* cb1;
  UserScrollBar* scl1;
  QLineEdit *ed_teamname, *ed_franchise;
  QLineEdit *ed_comment1, *ed_comment2, *ed_comment3, *ed_comment4;
  QComboBox *cb_team1, *cb_team2, *cb_team3, *cb_team4, *cb_team5;

  // Player page.
  PlayerSpinner* udn_player;
  QLabel* lbl_player;
  QLineEdit* ed_playername;
  QLineEdit *ed_stats1, *ed_stats2, *ed_stats3, *ed_stats4, *ed_stats5;
  QLabel *lbl_stats6, *lbl_stats7, *lbl_stats8, *lbl_stats9, *lbl_stats10;
  QComboBox *cb_stats6, *cb_stats7, *cb_stats8, *cb_stats9, *cb_stats10;
  QLineEdit *ed_goal3, *ed_goal4, *ed_goal5, *ed_goal6;
  QComboBox *cb_POS, *cb_hand, *cb_style;
  QCheckBox *chk_scr1, *chk_pk1, *chk_pp1, *chk_pk2, *chk_pp2, *chk_chk, *chk_scr2;

  // Colour page.
  QRadioButton *opt_home, *opt_away;
  Swatch *lbl_c1g1, *lbl_c2g1, *lbl_c3g1, *lbl_c4g1;
  Swatch *lbl_c1g2, *lbl_c2g2, *lbl_c3g2, *lbl_c4g2;
  Swatch *lbl_c1g3, *lbl_c2g3, *lbl_c3g3, *lbl_c4g3;
  Swatch *lbl_c1g4, *lbl_c2g4, *lbl_c3g4, *lbl_c4g4;
  ColourChooser* cd1;

  // The roster table, in the tab beside the colour page.
  QTabWidget* tab_pages;
  RosterView* tbl_roster;
  QPushButton* cmd_rosterorder;
  RosterModel* roster = nullptr;
  QSortFilterProxyModel* roster_order = nullptr;  // the view's order: sorted or the roster's

  // Image slot page and the file buttons.
  QComboBox* cb_BPEG;
  QLabel *lbl_bpegbytes, *lbl_BPEGfile;
  QPushButton* cmd_selectBPEG;
  QPushButton* cmd_input;
  QLabel* lbl_input;
  QPushButton* cmd_output;
  QLabel* lbl_output;
  QPushButton *cmd_save, *cmd_savevalues, *cmd_loadvalues;

  // The menu bar's actions.
  QAction *act_load, *act_output, *act_save, *act_export, *act_import, *act_quit;
  QAction *act_undo, *act_redo, *act_about;

 private:
  // The same controls in the order the pages count them.
  std::array<QLineEdit*, 4> comment_fields_{};
  std::array<QComboBox*, 5> skill_lists_{};           // skills 2..6
  std::array<QComboBox*, 5> rating_lists_{};          // stats 6..10
  std::array<QLabel*, 5> rating_captions_{};          // lbl_stats6..10
  std::array<QCheckBox*, 7> flag_boxes_{};            // bits 1, 2, 4, ..., 64
  std::array<std::array<Swatch*, 4>, 4> swatches_{};  // [section - 1][step - 1]
  std::array<GameColourStrip*, 4> game_strips_{};     // [section - 1]
  QLabel* lbl_space = nullptr;                        // the status bar's area use
  QLabel* lbl_rostergap = nullptr;                    // the status bar's roster gaps
};

}  // namespace rinkedit
