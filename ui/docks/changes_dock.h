// The Changes panel: every difference between the model and the ROM as
// loaded, in the words of `rinkedit-cli diff` (rom/league_diff.h), kept up to
// date as the user edits. Revert puts the loaded values of the selected
// changes back as one undo step (rom/league_revert.h); a double-click (or Enter) asks the window to
// show the team, player, kit or slot.
#pragma once

#include <vector>

#include "edit/model_change.h"
#include "rom/editor_model.h"
#include "rom/league_diff.h"
#include "ui/docks/panel_dock.h"

class QLabel;
class QListView;
class QPushButton;

namespace rinkedit {

class ModelEditor;
class ChangeList;
class Platform;

class ChangesDock : public PanelDock {
  Q_OBJECT

 public:
  // Refusals of a revert are shown through `platform`; `loaded` is the model
  // as the ROM was loaded, held by the window.
  ChangesDock(ModelEditor& editor, Platform& platform, const EditorModel& loaded,
              QWidget* parent = nullptr);

  // The changes shown, in their order.
  const std::vector<LeagueChange>& changes() const { return changes_; }

 signals:
  void goTo(const rinkedit::LeagueChange& change);

 private:
  void Fill() override;
  void RevertSelected();
  std::vector<LeagueChange> Selected() const;  // in list order

  ModelEditor& editor_;
  Platform& platform_;
  const EditorModel& loaded_;  // the model as the ROM was loaded
  std::vector<LeagueChange> changes_;

  ChangeList* lines_ = nullptr;    // the changes' lines, worded as the list shows them
  QListView* list_ = nullptr;      // lst_changes
  QPushButton* revert_ = nullptr;  // cmd_revert
  QLabel* summary_ = nullptr;      // lbl_changes
};

}  // namespace rinkedit
