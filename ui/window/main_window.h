// The editor's one window, frm1: the menus, the status bar and the layout of
// the pages and the file frames. Each page is a class of its own that owns
// its controls and listens to the edit layer itself: the team page
// (team_page.h) and the colour, roster and league pages in the tabs below it
// on the left; the player page and the image slot page on the right, above
// the file frames, whose actions are classes of their own too: the ROM's
// (fr5, ui/actions/rom_actions.h) and the values file's (fr6,
// ui/actions/values_actions.h).
//
// Every control carries its name as its Qt object name, and every handled
// event is a method named after its control and event (cmd_save_Click, ...)
// on the class that owns the control. Handlers run for the user's own
// actions only: the window listens to signals that code setting a value does
// not raise.
//
// The window owns the EditorState; no one writes its model but the edit layer
// (model_editor.h). The pages share a Selection (the team and player shown)
// and a FieldWatch (the text fields stored on leaving), and no page reaches
// into another. The platform asks the user everything.
//
// The methods are spread over one file per job: main_window.cpp (the pages,
// the file frames and their layout), startup.cpp, status_bar.cpp, menus.cpp
// (the menu bar, the title and closing) and panels.cpp (the Changes, History
// and Check docks).
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <set>
#include <utility>
#include <vector>

#include "edit/model_change.h"
#include "ui/edit/editor_state.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/pages/page.h"
#include "ui/platform/platform.h"
#include "ui/window/handler_faults.h"

class QDockWidget;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace rinkedit {

class ChangesDock;
class CheckDock;
class ColourPage;
class HistoryDock;
class ImageSlotPage;
class LazyPage;
class PlayerPage;
class RomActions;
class RosterPage;
class TeamPage;
class ValuesFileActions;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up up to the event loop: insists on a ROM (the ROM-required loop of
  // RomActions); the first ROM accepted fills the pages' lists, and they show
  // team 1 and player 1. Shows the window. False when the user gave up
  // without a ROM; the window was then never shown.
  bool StartUp();

  const EditorState& state() const { return state_; }
  ModelEditor& editor() { return editor_; }

  // The menu bar's actions.
  QAction *act_load = nullptr, *act_output = nullptr, *act_save = nullptr;
  QAction *act_export = nullptr, *act_import = nullptr, *act_quit = nullptr;
  QAction *act_undo = nullptr, *act_redo = nullptr, *act_about = nullptr;
  // The View menu's: each shows or hides its panel, made when first shown.
  QAction *act_changes = nullptr, *act_history = nullptr, *act_check = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Asks "Save changes?" while there are unsaved changes (RomActions); stays
  // open on Cancel or when the save is refused or cancelled.
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window.cpp
  void CreatePages();
  void CreateFileFrames(QWidget* central, QVBoxLayout* column);
  void SetTabOrder();
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  // status_bar.cpp: the space a save would take and the roster gaps.
  void ModelEdited();
  void ShowRosterGaps();

  // panels.cpp: the Changes, History and Check docks and the View menu.
  void CreatePanels();
  // Each panel, made the first time it is asked for.
  QDockWidget* ChangesPanel();
  QDockWidget* HistoryPanel();
  QDockWidget* CheckPanel();
  void SetUpPanel(QDockWidget* dock, QAction* entry);
  std::vector<QDockWidget*> Docks() const;  // the panels made so far
  // A panel shown from the View menu opens beside the window where the screen
  // has room, else docked beside the pages where the window has room, else
  // over the window's left side: never over the player page.
  void PlacePanel(QDockWidget* panel);
  // A panel just docked: floated again when the window would not fit the
  // screen with it; the window back to the size it had before panels were
  // docked once none is.
  void FitDockedPanels(QDockWidget* docked);
  void PanelsLeft();
  QSize ScreenRoom() const;  // the inside of the window the screen has room for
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
  // A handler's fault takes back what it began and is told; the window goes on.
  HandlerFaults faults_{editor_, platform_};
  // Declared after the edit layer: it hears of each change before the pages,
  // so that a step's team and player are shown before its value is.
  Selection selection_{editor_};
  FieldWatch fields_;
  const PageContext pages_{state_.model, editor_, platform_, selection_, fields_};

  TeamPage* team_page_ = nullptr;
  PlayerPage* player_page_ = nullptr;
  ColourPage* colour_page_ = nullptr;
  RosterPage* roster_page_ = nullptr;
  LazyPage* league_page_ = nullptr;  // the LeaguePage, once its tab is shown
  ImageSlotPage* image_slot_page_ = nullptr;
  QTabWidget* tab_pages_ = nullptr;  // the colour page, the roster page and the league page
  ChangesDock* changes_dock_ = nullptr;
  HistoryDock* history_dock_ = nullptr;
  CheckDock* check_dock_ = nullptr;
  QSize size_before_docking_;  // empty while no panel is docked

  RomActions* rom_actions_ = nullptr;            // fr5
  ValuesFileActions* values_actions_ = nullptr;  // fr6
  QLabel* space_label_ = nullptr;                // lbl_space: the status bar's area use
  QLabel* roster_gap_label_ = nullptr;           // lbl_rostergap: the status bar's roster gaps

  // What the undo or redo under way changed, to bring its tab to the front.
  bool revealing_ = false;
  struct Revealed {
    bool colour = false;
    std::set<std::pair<int, int>> players;  // team, player
  } revealed_;
};

}  // namespace rinkedit
