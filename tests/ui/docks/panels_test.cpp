// The Changes, History and Check panels, shown from the View menu and driven
// with the mouse and the keyboard.
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <QUndoView>

#include "rom/league_rules.h"
#include "tests/ui/support/roster_table_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

// The parts of a finding's first line in the Check panel: "problem · team 4
// player 1 · unlisted-value".
enum { kLevel, kPlace, kKind };

class PanelsTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  template <class T>
  T* Find(const char* name) {
    T* widget = window().findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Part `part` of the first line of finding `row`, as the view shows it.
  static QString Cell(QAbstractItemView* view, int row, int part) {
    const QString shown = view->model()->index(row, 0).data().toString();
    return shown.section(u'\n', 0, 0).section(QStringLiteral(" · "), part, part);
  }
  // What the list shows, once the events of the last edit have run.
  QStringList Lines(QListView* list) {
    QApplication::processEvents();
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      lines << list->model()->index(row, 0).data().toString();
    }
    return lines;
  }
  void ClickRow(QAbstractItemView* view, const QModelIndex& index, bool twice = false) {
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // A double-click is a press and release, then a second press that is one.
    if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }
  // Shows a panel from the View menu; the window then has the keyboard again.
  void ShowPanel(const QString& entry) {
    ChooseFromMenuBar(QStringLiteral("&View"), entry);
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  void Rename(const QString& name) {
    TypeInto(ui().ed_teamname, name);
    PressTab(ui().ed_teamname);
  }
};

TEST_F(PanelsTest, PanelsAreHiddenUntilTheViewMenuShowsThem) {
  // Not even made: start-up does not pay for them.
  for (const char* dock : {"dock_changes", "dock_history", "dock_check"}) {
    EXPECT_EQ(window().findChild<QWidget*>(QLatin1String(dock)), nullptr) << dock;
  }
  // Made late, Changes still compares with the ROM as loaded.
  Rename(QStringLiteral("peercheck"));
  ShowPanel(QStringLiteral("&Changes"));
  EXPECT_TRUE(Find<QWidget>("dock_changes")->isVisible());
  EXPECT_EQ(Lines(Find<QListView>("lst_changes")),
            QStringList{QStringLiteral("team 1 name: ALDERHOLM -> PEERCHECK")});
  EXPECT_TRUE(window().act_changes->isChecked());
  ShowPanel(QStringLiteral("&History"));
  ShowPanel(QStringLiteral("Chec&k"));
  for (const char* name :
       {"lst_changes", "cmd_revert", "lst_history", "tbl_findings", "cmd_rules"}) {
    EXPECT_FALSE(Find<QWidget>(name)->accessibleName().isEmpty()) << name;
  }
}

// On a 1024x600 screen (the tests' screen) a panel opens docked beside the
// pages, since the screen has no room beside the window; docking and
// floating panels never make the window bigger than the screen, nor leave it
// grown once they have gone, and the player page stays whole beside them.
TEST_F(PanelsTest, PanelsDockBesideThePagesWithinA1024By600Screen) {
  const QRect screen = window().screen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1024, 600));
  const QSize start = window().size();
  const auto within_screen = [&] {
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(window().frameGeometry()))
        << window().width() << "x" << window().height();
  };
  ShowPanel(QStringLiteral("Chec&k"));
  auto* check = Find<QDockWidget>("dock_check");
  EXPECT_FALSE(check->isFloating());
  within_screen();
  auto* player_page = Find<QWidget>("fr2");
  const QRect player(player_page->mapTo(&window(), QPoint()), player_page->size());
  EXPECT_TRUE(window().rect().contains(player));
  EXPECT_LT(player.right(), check->geometry().left());

  DoubleClickTitle(check);
  ASSERT_TRUE(check->isFloating());
  ShowPanel(QStringLiteral("&Changes"));
  auto* changes = Find<QDockWidget>("dock_changes");
  EXPECT_FALSE(changes->isFloating());
  DoubleClickTitle(check);
  EXPECT_FALSE(check->isFloating());
  within_screen();

  ChooseFromMenuBar(QStringLiteral("&View"), QStringLiteral("Chec&k"));
  ChooseFromMenuBar(QStringLiteral("&View"), QStringLiteral("&Changes"));
  EXPECT_FALSE(check->isVisible());
  within_screen();
  EXPECT_EQ(window().size(), start);
}

TEST_F(PanelsTest, AnEditShowsInChangesAndRevertIsOneStepThatCtrlZUndoes) {
  ShowPanel(QStringLiteral("&Changes"));
  auto* list = Find<QListView>("lst_changes");
  auto* revert = Find<QPushButton>("cmd_revert");
  EXPECT_TRUE(Lines(list).isEmpty());

  Rename(QStringLiteral("peercheck"));
  ASSERT_EQ(Lines(list), QStringList{QStringLiteral("team 1 name: ALDERHOLM -> PEERCHECK")});
  EXPECT_FALSE(revert->isEnabled());
  ClickRow(list, list->model()->index(0, 0));
  ASSERT_TRUE(revert->isEnabled());
  Click(revert);
  EXPECT_EQ(model().team(1).name, "ALDERHOLM");
  EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("ALDERHOLM"));
  EXPECT_TRUE(Lines(list).isEmpty());
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo team 1 name"));

  list->setFocus();
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(model().team(1).name, "PEERCHECK");
  EXPECT_EQ(Lines(list), QStringList{QStringLiteral("team 1 name: ALDERHOLM -> PEERCHECK")});
}

// A slot inserted and a player deleted in the roster table are one line
// each, not a move of every later player; Ctrl+A Ctrl+C copies every line;
// reverting the insert takes the slot out again and keeps the delete.
TEST_F(PanelsTest, RosterInsertAndDeleteAreOneLineEachThatCopyAndRevert) {
  ShowPanel(QStringLiteral("&Changes"));
  Show(4, 1);
  ShowRosterTab();
  const EditorModel before = model();
  ClickCell(10, 0);
  PressCtrl(Qt::Key_Delete);
  ClickCell(3, 0);
  PressCtrl(Qt::Key_Insert);
  auto* list = Find<QListView>("lst_changes");
  const QStringList lines = {QStringLiteral("inserted a player without a name at slot 3 of team 4"),
                             QStringLiteral("deleted ") +
                                 QString::fromLatin1(before.team(4).player(10).name) +
                                 QStringLiteral(" from slot 10 of team 4")};
  ASSERT_EQ(Lines(list), lines);

  QWidget* panel = Find<QWidget>("dock_changes");
  panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
  ClickRow(list, list->model()->index(1, 0));
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), lines.join(u'\n') + u'\n');

  ClickRow(list, list->model()->index(0, 0));
  Click(Find<QPushButton>("cmd_revert"));
  EXPECT_EQ(Lines(list), QStringList{lines[1]});
  EXPECT_EQ(model().team(4).player(3), before.team(4).player(3));
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo revert ") + lines[0]);
}

// The lines read a rating as its list shows it; reverting a skater's stat 4
// brings stat 5 back with it.
TEST_F(PanelsTest, ChangesReadRatingsAsShownAndRevertKeepsStatFiveInStep) {
  ShowPanel(QStringLiteral("&Changes"));
  Show(2, 1);
  const Player loaded = PlayerData(2, 1);
  Choose(ui().cb_stats7, 70);  // shot: the entry that reads 82
  TypeInto(ui().ed_stats4, QStringLiteral("255"));
  PressTab(ui().ed_stats4);
  ASSERT_EQ(PlayerData(2, 1).stat(5), 255);
  auto* list = Find<QListView>("lst_changes");
  const QString place = QStringLiteral("team 2 player 1 (%1) ").arg(QLatin1String(loaded.name));
  const QStringList lines = Lines(list);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], place + QStringLiteral("stat 4: %1 -> 255").arg(loaded.stat(4)));
  EXPECT_EQ(lines[2], place + QStringLiteral("shot: %1 -> 82").arg(RatingShown(loaded.stat(7))));

  ClickRow(list, list->model()->index(0, 0));
  Click(Find<QPushButton>("cmd_revert"));
  EXPECT_EQ(PlayerData(2, 1).stat(4), loaded.stat(4));
  EXPECT_EQ(PlayerData(2, 1).stat(5), loaded.stat(5));
  EXPECT_EQ(ui().ed_stats5->text(), QString::number(loaded.stat(5)));
  EXPECT_EQ(Lines(list), QStringList{lines[2]});
}

TEST_F(PanelsTest, DoubleClickingAChangeShowsItsTeamAndPlayer) {
  ShowPanel(QStringLiteral("&Changes"));
  Show(5, 7);
  TypeInto(ui().ed_playername, QStringLiteral("j. smith"));
  PressTab(ui().ed_playername);
  Show(2, 1);
  auto* list = Find<QListView>("lst_changes");
  ASSERT_EQ(Lines(list).size(), 1);
  ClickRow(list, list->model()->index(0, 0), true);
  EXPECT_EQ(CurrentTeam(), 5);
  EXPECT_EQ(CurrentPlayer(), 7);
}

TEST_F(PanelsTest, AClickInHistoryGoesBackToThatStep) {
  Rename(QStringLiteral("first"));
  Rename(QStringLiteral("second"));
  ShowPanel(QStringLiteral("&History"));
  auto* history = Find<QUndoView>("lst_history");
  ASSERT_EQ(history->model()->rowCount(), 3);  // the ROM as loaded and two steps
  ClickRow(history, history->model()->index(1, 0));
  EXPECT_EQ(model().team(1).name, "FIRST");
  ClickRow(history, history->model()->index(0, 0));
  EXPECT_EQ(model().team(1).name, "ALDERHOLM");
  EXPECT_FALSE(window().isWindowModified());
}

TEST_F(PanelsTest, CheckListsFindingsByTheRulesOpenedAndADoubleClickShowsTheTeam) {
  ShowPanel(QStringLiteral("Chec&k"));
  auto* table = Find<QTreeView>("tbl_findings");
  QApplication::processEvents();
  EXPECT_EQ(table->model()->rowCount(), 0);

  const QString rules = WriteFile(
      QStringLiteral("rules.json"),
      {'{', '"', 'm', 'i', 'n', '_', 'p', 'l', 'a', 'y', 'e', 'r', 's', '"', ':', '1', '}'});
  platform().AnswerOpen(rules);
  Click(Find<QPushButton>("cmd_rules"));
  ASSERT_EQ(table->model()->rowCount(), 1);
  EXPECT_EQ(Cell(table, 0, kKind), QStringLiteral("too-few-players"));
  EXPECT_EQ(Cell(table, 0, kLevel), QStringLiteral("rule"));
  ClickRow(table, table->model()->index(0, 0), true);
  EXPECT_EQ(CurrentTeam(), 3);

  // A finding follows the edit that makes it.
  Show(4, 1);
  TypeInto(ui().ed_playername, QStringLiteral("a#b"));
  PressTab(ui().ed_playername);
  QApplication::processEvents();
  ASSERT_EQ(table->model()->rowCount(), 2);
  EXPECT_EQ(Cell(table, 1, kKind), QStringLiteral("outside-font"));

  const QString typo = WriteFile(QStringLiteral("typo.json"), {'{', '"', 'x', '"', ':', '1', '}'});
  platform().AnswerOpen(typo);
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(Find<QPushButton>("cmd_rules"));
  EXPECT_THAT(platform().messages().back().prompt.toStdString(), HasSubstr("unknown key \"x\""));
  EXPECT_EQ(table->model()->rowCount(), 2);  // the rules opened before still hold
}

// Problems come first, or the findings by place or kind; the level and kind
// lists show findings of one level or kind; a long finding wraps to the
// panel's width rather than be cut off; Enter shows the finding's place and
// keeps it chosen.
TEST_F(PanelsTest, CheckSortsAndFiltersFindingsAndEnterKeepsTheOneChosen) {
  LoadChanged([](EditorModel& m) {
    m.team(1).name = "ALDER#HOLM";        // a note: outside the font
    m.team(4).player(1).stat(7) = 120;    // kept: no entry in its list
    m.team(6).player(2).name = "A. B#C";  // a note
    m.team(2).player(3).stat(1) = 255;    // a problem: the roster's end mark
  });
  ShowPanel(QStringLiteral("Chec&k"));
  auto* table = Find<QTreeView>("tbl_findings");
  QApplication::processEvents();
  const auto parts = [&](int part) {
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row) cells << Cell(table, row, part);
    return cells;
  };
  // Everything the check finds, problems first and bytes kept as stored last.
  EXPECT_EQ(parts(kLevel), (QStringList{QStringLiteral("problem"), QStringLiteral("note"),
                                        QStringLiteral("note"), QStringLiteral("kept")}));
  auto* sort = Find<QComboBox>("cb_findingsort");
  Choose(sort, sort->findText(QStringLiteral("By place")));
  EXPECT_EQ(parts(kPlace),
            (QStringList{QStringLiteral("team 1"), QStringLiteral("team 2 player 3"),
                         QStringLiteral("team 4 player 1"), QStringLiteral("team 6 player 2")}));
  Choose(sort, sort->findText(QStringLiteral("By kind")));
  EXPECT_EQ(parts(kKind),
            (QStringList{QStringLiteral("stat1-roster-end"), QStringLiteral("outside-font"),
                         QStringLiteral("outside-font"), QStringLiteral("unlisted-value")}));

  auto* levels = Find<QComboBox>("cb_findinglevel");
  auto* kinds = Find<QComboBox>("cb_findingkind");
  Choose(levels, levels->findText(QStringLiteral("note")));
  EXPECT_EQ(parts(kLevel), (QStringList{QStringLiteral("note"), QStringLiteral("note")}));
  EXPECT_EQ(kinds->findText(QStringLiteral("unlisted-value")), -1);  // a kept byte's kind
  Choose(levels, 0);                                                 // all levels
  Choose(kinds, kinds->findText(QStringLiteral("unlisted-value")));
  ASSERT_EQ(parts(kPlace), QStringList{QStringLiteral("team 4 player 1")});

  const QModelIndex finding = table->model()->index(0, 0);
  EXPECT_THAT(finding.data(Qt::ToolTipRole).toString().toStdString(),
              HasSubstr("Shot is stored as 120"));
  const QString sentence = finding.data(Qt::ToolTipRole).toString();
  ASSERT_GT(table->fontMetrics().horizontalAdvance(sentence), table->viewport()->width());

  EXPECT_GT(table->visualRect(finding).height(), 3 * table->fontMetrics().height());

  Show(1, 5);
  ClickRow(table, finding);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(CurrentTeam(), 4);
  EXPECT_EQ(CurrentPlayer(), 1);
  QApplication::processEvents();
  ASSERT_TRUE(table->selectionModel()->hasSelection());
  EXPECT_EQ(table->currentIndex().row(), 0);
}

}  // namespace
}  // namespace rinkedit::testing
