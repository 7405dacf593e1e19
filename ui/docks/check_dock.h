// The Check panel: the findings of `rinkedit-cli check` (rom/league_check.h)
// for the model as it stands, with the league's rules file the user opens,
// kept up to date as the user edits; problems first, or by place or kind,
// and shown by level or kind (ui/docks/finding_list.h). A double-click (or
// Enter) on a finding asks the window to show its team, player, kit or slot;
// the finding stays chosen.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "edit/model_change.h"
#include "rom/league_check.h"
#include "ui/docks/panel_dock.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace rinkedit {

class FindingFilter;
class FindingList;
class ModelEditor;
class Platform;

class CheckDock : public PanelDock {
  Q_OBJECT

 public:
  // `load_warnings` are the loaded ROM's, held by the window.
  CheckDock(ModelEditor& editor, Platform& platform, const std::vector<std::string>& load_warnings,
            QWidget* parent = nullptr);

  const std::vector<Finding>& findings() const { return findings_; }
  const LeagueLimits& limits() const { return limits_; }

  // Asks for a rules file and checks by it; a refused file keeps the rules.
  void cmd_rules_Click();

 signals:
  void goTo(const rinkedit::Finding& finding);

 private:
  void Fill() override;
  void FillKinds();

  ModelEditor& editor_;
  Platform& platform_;
  const std::vector<std::string>& load_warnings_;
  LeagueLimits limits_;
  std::vector<Finding> findings_;

  FindingList* list_ = nullptr;
  FindingFilter* filter_ = nullptr;
  QTreeView* view_ = nullptr;            // tbl_findings
  QComboBox* level_list_ = nullptr;      // cb_findinglevel
  QComboBox* kind_list_ = nullptr;       // cb_findingkind
  QComboBox* sort_list_ = nullptr;       // cb_findingsort
  QLabel* summary_ = nullptr;            // lbl_findings
  QLabel* rules_label_ = nullptr;        // lbl_rules: the rules file's path
  QPushButton* rules_button_ = nullptr;  // cmd_rules
};

}  // namespace rinkedit
