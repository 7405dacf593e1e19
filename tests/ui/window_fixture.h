// The real window started on the sample ROM with its dialogs scripted, and the
// user's ways of driving it: clicks, typing, leaving a field, picking entries.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/ui/scripted_platform.h"
#include "ui/main_window.h"

namespace rinkedit::testing {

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
  ScriptedPlatform& platform() { return platform_; }
  EditorModel& model() { return window_->state().model; }
  Player& PlayerData(int team, int player) { return model().team(team).player(player); }

  // What the page shows: team and player chosen through the handlers.
  void Show(int team, int player);

  // The user's actions.
  static void Click(QWidget* widget);
  static void TypeInto(QLineEdit* field, const QString& text);  // click, select all, type
  static void PressTab(QWidget* widget);                        // leaves the field
  static void Choose(QComboBox* list, int entry);  // opens the popup and picks the entry
  static void ClickSpinnerUp(QWidget* spinner);
  static void ClickScrollRight(QWidget* scroll_bar);
  // Right-clicks `widget` at `at` and clicks `entry` of the context menu it pops.
  static void ChooseFromContextMenu(QWidget* widget, QPoint at, const QString& entry);
  // One notch of the mouse wheel over the middle of `widget`, down (towards
  // the next entry) or up.
  static void TurnWheel(QWidget* widget, bool down = true);
  // A key with Ctrl (and Shift) where the keyboard focus is.
  static void PressCtrl(Qt::Key key, bool shift = false);
  // The entry `text` of the menu bar's menu `menu`, clicked with the mouse.
  void ChooseFromMenuBar(const QString& menu, const QString& text);

 private:
  static QTemporaryDir* folder_;
  ScriptedPlatform platform_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace rinkedit::testing
