// The Check panel: the findings of `rinkedit-cli check` (rom/league_check.h)
// for the model as it stands, with the league's rules file the user opens,
// kept up to date as the user edits. A double-click (or Enter) on a finding
// asks the window to show its team, player, kit or slot.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "rom/league_check.h"
#include "ui/docks/panel_dock.h"
#include "ui/edit/model_change.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace rinkedit {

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

  ModelEditor& editor_;
  Platform& platform_;
  const std::vector<std::string>& load_warnings_;
  LeagueLimits limits_;
  std::vector<Finding> findings_;

  QTableWidget* table_ = nullptr;        // tbl_findings
  QLabel* summary_ = nullptr;            // lbl_findings
  QLabel* rules_label_ = nullptr;        // lbl_rules: the rules file's path
  QPushButton* rules_button_ = nullptr;  // cmd_rules
};

}  // namespace rinkedit
