// The roster table behaves as a spreadsheet does: a typed non-number is
// refused, clamps and cuts are said in the status bar, pasted column names
// may be short, unknown ones are skipped with a note, unnamed rows sort last,
// an edited row keeps its place, and the keyboard sorts and leaves the table.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

#include "rom/league_rules.h"
#include "tests/ui/support/roster_table_fixture.h"

namespace rinkedit::testing {
namespace {

constexpr int kTeam = 2;  // a roster with unnamed slots at its end
constexpr int kName = RosterModel::kNameColumn;
constexpr int kStat1 = 3;
constexpr int kStat2 = 4;
constexpr int kShot = 9;

class RosterSpreadsheetTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    Show(kTeam, 1);
    ShowRosterTab();
  }
  QString StatusText() { return window().statusBar()->currentMessage(); }
  QString NameAtRow(int row) {
    return ui().roster_order->index(row, kName).data(RosterModel::kSortRole).toString();
  }
};

TEST_F(RosterSpreadsheetTest, ATypedNonNumberOrAClearedCellIsRefusedAndClampsAreSaid) {
  const std::uint8_t before = PlayerData(kTeam, 3).stat(2);
  for (const QString& typed : {QStringLiteral("abc"), QString()}) {
    platform().AnswerMessage(MessageAnswer::Ok);
    TypeInCell(3, kStat2, typed);
    ASSERT_FALSE(platform().messages().empty());
    EXPECT_EQ(platform().messages().back().title, QStringLiteral("Value not stored"));
    EXPECT_TRUE(platform().messages().back().prompt.contains(QStringLiteral("not a number")));
    EXPECT_EQ(PlayerData(kTeam, 3).stat(2), before);
  }
  TypeInCell(3, kStat1, QStringLiteral("300"));
  EXPECT_EQ(PlayerData(kTeam, 3).stat(1), 254);
  EXPECT_EQ(StatusText(), QStringLiteral("team 2 player 3, Stat 1 clamped to 254"));
  TypeInCell(3, kName, QStringLiteral("a name longer than fifteen"));
  EXPECT_EQ(PlayerData(kTeam, 3).name, "A NAME LONGER T");
  EXPECT_TRUE(StatusText().contains(QStringLiteral("cut to 15 characters")));
}

TEST_F(RosterSpreadsheetTest, PastedColumnNamesMayBeShortAndUnknownOnesAreSkipped) {
  ClickCell(2, kName);
  QApplication::clipboard()->setText(
      QStringLiteral("name\tsho\tbogus\tstat 2\n"
                     "new one\t99\tx\t300\n"));
  QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(platform().messages().empty());
  EXPECT_EQ(PlayerData(kTeam, 2).name, "NEW ONE");
  EXPECT_EQ(RatingShown(PlayerData(kTeam, 2).stat(7)), 99);
  EXPECT_EQ(PlayerData(kTeam, 2).stat(2), 255);
  EXPECT_TRUE(StatusText().contains(QStringLiteral("skipped the pasted columns \"bogus\"")))
      << StatusText().toStdString();
  EXPECT_TRUE(StatusText().contains(QStringLiteral("Stat 2 clamped to 255")));
}

TEST_F(RosterSpreadsheetTest, UnnamedRowsSortLastAndAnEditedRowKeepsItsPlace) {
  const int named = RosterLength(model().team(kTeam));
  ASSERT_LT(named, 32);
  ClickCell(1, kName);
  PressCtrl(Qt::Key_O, true);  // sort by the current column, ascending
  for (int row = 0; row < 32; ++row) EXPECT_EQ(NameAtRow(row).isEmpty(), row >= named) << row;
  for (int row = 1; row < named; ++row) {
    EXPECT_LE(NameAtRow(row - 1).compare(NameAtRow(row), Qt::CaseInsensitive), 0);
  }
  ClickCell(1, kName);
  PressCtrl(Qt::Key_O, true);  // again: descending, the unnamed still last
  EXPECT_EQ(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  for (int row = 0; row < 32; ++row) EXPECT_EQ(NameAtRow(row).isEmpty(), row >= named) << row;

  // A name edited to sort elsewhere stays in its row until the next sort.
  const int row = Cell(1, kName).row();
  TypeInCell(1, kName, QStringLiteral("AAAA"));
  EXPECT_EQ(Cell(1, kName).row(), row);
}

TEST_F(RosterSpreadsheetTest, TabAtTheEndsAndCtrlTabLeaveTheTable) {
  const QModelIndex last = ui().roster_order->index(31, RosterModel::kColumnCount - 1);
  table()->setFocus();
  table()->setCurrentIndex(last);
  QTest::keyClick(table(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), table());

  table()->setFocus();
  table()->setCurrentIndex(ui().roster_order->index(0, 0));
  QTest::keyClick(table(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), table());

  table()->setFocus();
  table()->setCurrentIndex(ui().roster_order->index(5, 5));
  QTest::keyClick(table(), Qt::Key_Tab);  // inside the table Tab moves to the next cell
  EXPECT_EQ(QApplication::focusWidget(), table());
  EXPECT_EQ(table()->currentIndex().column(), 6);
  QTest::keyClick(table(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_NE(QApplication::focusWidget(), table());
  EXPECT_EQ(ui().tab_pages->currentIndex(), 1);  // the Roster tab stays
}

}  // namespace
}  // namespace rinkedit::testing
