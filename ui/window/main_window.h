// The editor's one window, frm1: the menus, the file actions (the ROM's frame
// fr5 and the values file's fr6), the status bar and the layout of the
// pages. Each page is a class of its own that owns its controls and listens
// to the edit layer itself: the team page (team_page.h) and the colour and
// roster pages in the tabs below it on the left; the player page and the
// image slot page on the right, above the file buttons.
//
// Every control carries its name as its Qt object name, and every handled
// event is a method named after its control and event (cmd_save_Click, ...).
// Handlers run for the user's own actions only: the window listens to signals
// that code setting a value does not raise.
//
// The window owns the EditorState; no one writes its model but the edit layer
// (model_editor.h). The pages share a Selection (the team and player shown)
// and a FieldWatch (the text fields stored on leaving), and no page reaches
// into another. The platform asks the user everything.
//
// The methods are spread over one file per job: main_window.cpp (the pages,
// the file buttons and their layout), startup.cpp, save_actions.cpp,
// values_actions.cpp, status_bar.cpp, menus.cpp (the menu bar, the title
// and closing) and panels.cpp (the Changes, History and Check docks).
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/edit/field_watch.h"
#include "ui/edit/model_change.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/pages/page.h"
#include "ui/platform/platform.h"
#include "ui/window/editor_state.h"
#include "values/values_parts.h"

class QDockWidget;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace rinkedit {

class ChangesDock;
class CheckDock;
class ColourPage;
class HistoryDock;
class ImageSlotPage;
class LeaguePage;
class PlayerPage;
class RosterPage;
class TeamPage;

// What OpenRom did with the user's choice.
struct OpenRomResult {
  enum class Outcome { Accepted, NoFile, Refused };
  Outcome outcome = Outcome::NoFile;
  QString path;     // the file chosen, when there was one
  QString refusal;  // why the file was refused
  // Chosen pictures that do not fit the accepted ROM and were taken out of
  // their slots, each as the check that refused it says.
  QStringList dropped_pictures;
  bool accepted() const { return outcome == Outcome::Accepted; }
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up up to the event loop: insists on a ROM (the ROM-required loop);
  // the first ROM accepted fills the pages' lists, and they show team 1 and
  // player 1. Shows the window. False when the user gave up without a ROM;
  // the window was then never shown.
  bool StartUp();

  // Asks for a ROM file and loads it. An accepted file replaces the image and
  // the model, with the goalkeeper rule applied as part of the load, and is
  // shown at once; a refused one changes nothing at all, edits included. Each
  // chosen picture is checked against the new ROM's slot as a choice is: one
  // that fits stays chosen and leaves the window modified, the others are
  // dropped and listed in the result. Shows no message itself.
  OpenRomResult OpenRom();

  const EditorState& state() const { return state_; }
  ModelEditor& editor() { return editor_; }

  void cmd_input_Click();
  void cmd_output_Click();
  void cmd_save_Click();
  void cmd_savevalues_Click();
  void cmd_loadvalues_Click();
  // File → Import part of values…: as cmd_loadvalues_Click, then the teams and
  // the parts of them to take (values/values_parts.h); the rest stays.
  void ImportPartOfValues();

  // The menu bar's actions.
  QAction *act_load = nullptr, *act_output = nullptr, *act_save = nullptr;
  QAction *act_export = nullptr, *act_import = nullptr, *act_quit = nullptr;
  QAction *act_undo = nullptr, *act_redo = nullptr, *act_about = nullptr;
  // The View menu's: each shows or hides its panel.
  QAction *act_changes = nullptr, *act_history = nullptr, *act_check = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Asks "Save changes?" while there are unsaved changes; stays open on Cancel
  // or when the save is refused or cancelled.
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window.cpp
  void CreatePages();
  void CreateFileFrames(QWidget* central, QVBoxLayout* column);
  void SetTabOrder();
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  // values_actions.cpp: the import, whole or of the teams and parts chosen.
  void ImportValues(bool part);
  // The teams and parts to take of an imported file, or nothing on Cancel.
  std::optional<ValuesChoice> ChooseValuesPart();

  // startup.cpp
  void ShowRefusal(const OpenRomResult& result);
  void ShowDroppedPictures(const QStringList& dropped);

  // menus.cpp: with unsaved changes, "Save changes?" naming the output a save
  // writes; Save saves. True when the caller may go on (saved, discarded or
  // nothing to save); false on Cancel or a save refused or cancelled.
  bool SaveChangesFirst();
  QString SaveTargetText() const;

  // save_actions.cpp
  // Saves to the output file, asking for one when none is chosen and asking
  // before a save that would leave named players out: the edited ROM, or a BPS
  // or IPS patch to it when the file's name ends in .bps or .ips. True when
  // written.
  bool SaveToOutput();
  bool ConfirmRosterGaps();
  // Problems of the league check besides roster gaps: the user hears which,
  // and decides ("Save anyway" / "Cancel").
  bool ConfirmProblems();
  void PressSave();  // as a click on Save: the button takes the focus first

  // status_bar.cpp: the space a save would take, roster gaps, and what a
  // load or an import changed or warned of.
  void ModelEdited();
  void ShowRosterGaps();
  void ShowWarnings(const std::vector<std::string>& warnings);  // beside the earlier ones

  // panels.cpp: the Changes, History and Check docks and the View menu.
  void CreatePanels();
  std::vector<QDockWidget*> Docks() const;
  // Shows team `team` and player `player` (0: the player shown), and kit
  // `kit` on the colour page unless it is -1.
  void ShowPlace(int team, int player, int kit);
  void ShowSlot(int slot);

  // menus.cpp
  void CreateMenus();
  void WalkHistory(bool undo);  // Edit > Undo (true) or Redo
  void UpdateTitle();
  void ShowAbout();

  Platform& platform_;
  EditorState state_;
  ModelEditor editor_{state_.model};
  // Declared after the edit layer: it hears of each change before the pages,
  // so that a step's team and player are shown before its value is.
  Selection selection_{editor_};
  FieldWatch fields_;
  const PageContext pages_{state_.model, editor_, platform_, selection_, fields_};

  TeamPage* team_page_ = nullptr;
  PlayerPage* player_page_ = nullptr;
  ColourPage* colour_page_ = nullptr;
  RosterPage* roster_page_ = nullptr;
  LeaguePage* league_page_ = nullptr;
  ImageSlotPage* image_slot_page_ = nullptr;
  QTabWidget* tab_pages_ = nullptr;  // the colour page, the roster page and the league page
  ChangesDock* changes_dock_ = nullptr;
  HistoryDock* history_dock_ = nullptr;
  CheckDock* check_dock_ = nullptr;

  QLabel* input_label_ = nullptr;         // lbl_input: the loaded ROM's path
  QLabel* output_label_ = nullptr;        // lbl_output: the output file's path
  QPushButton* load_button_ = nullptr;    // cmd_input
  QPushButton* output_button_ = nullptr;  // cmd_output
  QPushButton* save_button_ = nullptr;    // cmd_save
  QPushButton* export_button_ = nullptr;  // cmd_savevalues
  QPushButton* import_button_ = nullptr;  // cmd_loadvalues
  QLabel* space_label_ = nullptr;         // lbl_space: the status bar's area use
  QLabel* roster_gap_label_ = nullptr;    // lbl_rostergap: the status bar's roster gaps

  // What the undo or redo under way changed, to bring its tab to the front.
  bool revealing_ = false;
  struct Revealed {
    bool colour = false;
    std::set<std::pair<int, int>> players;  // team, player
  } revealed_;
};

}  // namespace rinkedit
