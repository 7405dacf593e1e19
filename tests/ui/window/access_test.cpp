// The window without a mouse, with a screen reader and on a small screen: the
// Tab order through every control, the mnemonics, a name for each control,
// the Edit menu while a field is edited, undo bringing its tab to the front,
// and every control on a 1024x600 screen.
#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <map>
#include <set>

#include "tests/ui/support/window_fixture.h"

namespace rinkedit::testing {
namespace {

class AccessTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }

  // What a screen reader calls a widget: the name it was given, else the one
  // Qt's accessibility makes (a button's text). A list's given name is what
  // its caption says too, the relation screen readers on Linux follow.
  static QString SpokenName(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
  }

  // The controls the keyboard can reach now: shown, enabled, taking Tab.
  std::vector<QWidget*> Reachable() {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
      if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
          widget->focusProxy() == nullptr && widget->window() == &window()) {
        controls.push_back(widget);
      }
    }
    return controls;
  }

  // The one control of the window a screen reader calls `name`.
  QWidget* Named(const QString& name) {
    QWidget* found = nullptr;
    for (QWidget* widget : window().findChildren<QWidget*>()) {
      // Not a caption or a frame, which carry the same words.
      const auto* caption = qobject_cast<QLabel*>(widget);
      if ((caption != nullptr && caption->buddy() != nullptr) ||
          qobject_cast<QGroupBox*>(widget) != nullptr) {
        continue;
      }
      if (SpokenName(widget) != name) continue;
      EXPECT_EQ(found, nullptr) << "two controls named " << name.toStdString();
      found = widget;
    }
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
  }
};

TEST_F(AccessTest, EveryControlHasItsOwnNameAfterItsCaption) {
  const std::pair<const char*, QWidget*> named[] = {
      {"Team", ui().cb1},
      {"Team name", ui().ed_teamname},
      {"Franchise", ui().ed_franchise},
      {"Skill 2", ui().cb_team1},
      {"Skill 6", ui().cb_team5},
      {"Comment 1", ui().ed_comment1},
      {"Comment 4", ui().ed_comment4},
      {"Player number", ui().udn_player},
      {"Player name", ui().ed_playername},
      {"Position", ui().cb_POS},
      {"Hand", ui().cb_hand},
      {"Stat 2", ui().ed_stats2},
      {"Goalie 4", ui().ed_goal4},
      {"Skating", ui().cb_stats6},
      {"Home kit section 1 start colour", ui().lbl_c1g1},
      {"Home kit section 2 end colour", ui().lbl_c2g4},
      {"Image slot", ui().cb_BPEG},
      {"Picture file of the selected slot", ui().lbl_BPEGfile},
      {"Choose picture", ui().cmd_selectBPEG},
      {"Roster", ui().tbl_roster},
  };
  for (const auto& [name, control] : named) {
    EXPECT_EQ(Named(QLatin1String(name)), control) << name;
  }
  // The swatches' names follow the kit shown.
  Click(ui().opt_away);
  EXPECT_EQ(SpokenName(ui().lbl_c1g1), QStringLiteral("Away kit section 1 start colour"));

  // Every control the keyboard reaches, on either tab, has a name of its own.
  std::set<QString> names;
  for (int tab = 0; tab < ui().tab_pages->count(); ++tab) {
    ui().tab_pages->setCurrentIndex(tab);
    for (QWidget* control : Reachable()) {
      const QString name = SpokenName(control);
      EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
      names.insert(name);
    }
  }
  EXPECT_GT(names.size(), 50u);
}

// Tab from the team list visits every control once, in reading order: the
// team, the player, the tab pages, the pictures, the files.
TEST_F(AccessTest, TabVisitsEveryControlInReadingOrder) {
  ui().cb1->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited;
  for (int i = 0; i < 200 && (visited.empty() || QApplication::focusWidget() != ui().cb1); ++i) {
    visited.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), ui().cb1) << "Tab never came back to the team list";
  const auto at = [&](QWidget* control) {
    const auto found = std::find(visited.begin(), visited.end(), control);
    EXPECT_NE(found, visited.end()) << control->objectName().toStdString();
    return found - visited.begin();
  };
  EXPECT_LT(at(ui().cb1), at(ui().ed_teamname));
  EXPECT_LT(at(ui().ed_teamname), at(ui().ed_comment4));
  EXPECT_LT(at(ui().ed_comment4), at(ui().udn_player));
  EXPECT_LT(at(ui().udn_player), at(ui().chk_chk));
  EXPECT_LT(at(ui().chk_chk), at(ui().opt_home));
  EXPECT_LT(at(ui().opt_home), at(ui().lbl_c1g1));
  EXPECT_LT(at(ui().lbl_c1g1), at(ui().cb_BPEG));
  EXPECT_LT(at(ui().cb_BPEG), at(ui().cmd_selectBPEG));
  EXPECT_LT(at(ui().cmd_selectBPEG), at(ui().cmd_input));
  EXPECT_LT(at(ui().cmd_input), at(ui().cmd_loadvalues));
  const std::set<QWidget*> once(visited.begin(), visited.end());
  EXPECT_EQ(once.size(), visited.size()) << "a control was visited twice";
  for (QWidget* control : Reachable()) {
    // Radio buttons of one group share one Tab stop: the arrows move between them.
    if (control == ui().opt_away) continue;
    EXPECT_TRUE(once.count(control)) << "not reached: " << control->objectName().toStdString();
  }
}

TEST_F(AccessTest, MnemonicsReachTheirControls) {
  struct Case {
    Qt::Key key;
    QWidget* control;
  };
  const Case cases[] = {
      {Qt::Key_N, ui().ed_teamname}, {Qt::Key_A, ui().ed_franchise},  {Qt::Key_O, ui().ed_comment1},
      {Qt::Key_3, ui().cb_team2},    {Qt::Key_M, ui().ed_playername}, {Qt::Key_I, ui().cb_BPEG},
      {Qt::Key_K, ui().lbl_c1g1},    {Qt::Key_T, ui().cb1},
  };
  for (const Case& c : cases) {
    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c.control) << c.control->objectName().toStdString();
  }
  // Alt+R shows the roster and takes the keyboard into it; Alt+K back to the first swatch.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(ui().tab_pages->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), ui().tbl_roster);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(ui().tab_pages->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), ui().lbl_c1g1);
}

// One Alt+letter, one control: a letter two shown controls share only moves the
// focus between them (Alt+V must open the View menu, not a button of a page).
TEST_F(AccessTest, NoTwoShownControlsShareAMnemonic) {
  QTabBar* tabs = ui().tab_pages->tabBar();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    std::map<QKeySequence, QString> owners;
    const auto take = [&owners](const QString& text) {
      const QKeySequence key = QKeySequence::mnemonic(text);
      if (key.isEmpty()) return;
      const auto [place, fresh] = owners.emplace(key, text);
      EXPECT_TRUE(fresh) << key.toString().toStdString() << ": \"" << text.toStdString()
                         << "\" and \"" << place->second.toStdString() << "\"";
    };
    for (QAction* menu : window().menuBar()->actions()) take(menu->text());
    for (int other = 0; other < tabs->count(); ++other) take(tabs->tabText(other));
    for (QWidget* widget : window().findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->window() != &window()) continue;
      if (const auto* caption = qobject_cast<QLabel*>(widget); caption && caption->buddy()) {
        take(caption->text());
      } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        take(button->text());
      }
    }
  }
}

// While a field holds typing not yet stored, the Edit menu's Undo names the
// typing, and takes exactly it back.
TEST_F(AccessTest, UndoNamesTheTypingWhileAFieldIsEdited) {
  TypeInto(ui().ed_teamname, QStringLiteral("first"));
  PressTab(ui().ed_teamname);
  TypeInto(ui().ed_franchise, QStringLiteral("Typed"));
  QMenuBar* bar = window().menuBar();
  QAction* edit = bar->actions()[1];
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
  ASSERT_TRUE(edit->menu()->isVisible());
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo typing in Franchise"));
  QTest::mouseClick(edit->menu(), Qt::LeftButton, {},
                    edit->menu()->actionGeometry(window().act_undo).center());
  EXPECT_EQ(model().team(1).name, "FIRST");
  EXPECT_NE(model().team(1).franchise, "Typed");
  EXPECT_NE(ui().ed_franchise->text(), QStringLiteral("Typed"));

  // With nothing typed, it names the last stored step again.
  Click(ui().cmd_savevalues->parentWidget());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo team 1 name"));
  edit->menu()->close();
}

// An undo or redo brings the tab that shows its change to the front.
TEST_F(AccessTest, UndoAndRedoBringTheirTabToTheFront) {
  platform().AnswerColour(QColor(Qt::red));
  Click(ui().lbl_c1g1);
  ui().tab_pages->setCurrentIndex(1);
  ui().cmd_input->setFocus();
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(ui().tab_pages->currentIndex(), 0);
  ui().tab_pages->setCurrentIndex(1);
  PressCtrl(Qt::Key_Z, true);
  EXPECT_EQ(ui().tab_pages->currentIndex(), 0);

  // A step over several players (a paste) shows the roster.
  {
    ModelEdits::Group paste(window().editor(), "paste");
    window().editor().SetStat(1, 2, 2, 11);
    window().editor().SetStat(1, 3, 2, 12);
  }
  ui().tab_pages->setCurrentIndex(0);
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(ui().tab_pages->currentIndex(), 1);
}

// On a 1024x600 screen the window fits with every control on it: the pages
// give up space rather than ask for more.
TEST_F(AccessTest, TheWindowFitsA1024By600Screen) {
  const QSize minimum = window().minimumSizeHint().expandedTo(window().minimumSize());
  EXPECT_LE(minimum.width(), 1024);
  EXPECT_LE(minimum.height(), 600 - 40);  // room for a panel or title bar
  window().resize(1024, 560);
  QApplication::processEvents();
  ASSERT_EQ(window().size(), QSize(1024, 560));
  const QRect inside = window().rect();
  for (int tab = 0; tab < ui().tab_pages->count(); ++tab) {
    ui().tab_pages->setCurrentIndex(tab);
    QApplication::processEvents();
    for (QWidget* control : Reachable()) {
      const QRect at(control->mapTo(&window(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(inside.contains(at)) << control->objectName().toStdString() << " at " << at.x()
                                       << "," << at.y() << " " << at.width() << "x" << at.height();
      // Not squeezed away: a control keeps a size one can see and click.
      EXPECT_GE(at.height(), 10) << control->objectName().toStdString();
      EXPECT_GE(at.width(), 10) << control->objectName().toStdString();
    }
  }
  EXPECT_TRUE(inside.contains(
      QRect(window().statusBar()->mapTo(&window(), QPoint(0, 0)), window().statusBar()->size())));
}

}  // namespace
}  // namespace rinkedit::testing
