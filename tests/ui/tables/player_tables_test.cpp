// The roster table and the league table take a paste the same way, through
// Ctrl+V: a line wider than the table from the current column is refused
// whole, a first line of column names may name them by part and its unknown
// names are skipped with a note; and neither cuts off a header.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include "edit/pasted_text.h"
#include "rom/league_rules.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/tables/league_model.h"
#include "ui/tables/player_row_header.h"
#include "ui/tables/roster_model.h"

namespace rinkedit::testing {
namespace {

struct Table {
  const char* name;  // the view's object name
  int tab;           // its tab's index
  TableColumns columns;
};

void PrintTo(const Table& table, std::ostream* out) {
  *out << table.name;
}

const Table kTables[] = {
    {"tbl_roster", 1, kRosterTableColumns},
    {"tbl_league", 2, kLeagueTableColumns},
};

// Each table shows team 1's player 1, a skater with no flag set, in its first row.
class PlayerTablesTest : public WindowTest, public ::testing::WithParamInterface<Table> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    LoadChanged([](EditorModel& model) {
      Player& first = model.team(1).player(1);
      first.stat(kPositionStat) = 0;
      first.stat(kFlagStat) = 0;
    });
    QTabBar* tabs = ui().tab_pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(GetParam().tab).center());
    table_ = window().findChild<RosterView*>(QLatin1String(GetParam().name));
    ASSERT_NE(table_, nullptr);
    ASSERT_TRUE(table_->isVisible());
  }
  // Clicks the first row's cell of the roster column `column`, then pastes `text`.
  void PasteAt(int column, const QString& text) {
    const QModelIndex cell =
        table_->model()->index(0, GetParam().columns.first_roster_column + column);
    table_->scrollTo(cell);
    QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, table_->visualRect(cell).center());
    QApplication::clipboard()->setText(text);
    QTest::keyClick(table_, Qt::Key_V, Qt::ControlModifier);
  }

  RosterView* table_ = nullptr;
};

TEST_P(PlayerTablesTest, ALineWiderThanTheTableIsRefusedWhole) {
  const EditorModel before = model();
  platform().AnswerMessage(MessageAnswer::Ok);
  PasteAt(RosterModel::kColumnCount - 2, QStringLiteral("1\t1\t1\n"));
  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
  EXPECT_EQ(box.title, QStringLiteral("Paste refused"));
  EXPECT_EQ(box.prompt, QStringLiteral("Nothing was pasted: line 1 of the text has 3 cells, and "
                                       "the table has 2 from the current column to the right."));
  EXPECT_TRUE(model() == before);

  // As wide as the table from there: stored.
  PasteAt(RosterModel::kColumnCount - 2, QStringLiteral("1\t1\n"));
  EXPECT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(PlayerData(1, 1).stat(kFlagStat), 0b110'0000);
}

TEST_P(PlayerTablesTest, PastedColumnNamesMayBeShortAndUnknownOnesAreSkippedWithANote) {
  PasteAt(RosterModel::kNameColumn, QStringLiteral("sho\tbogus\tstat 2\n99\tx\t300\n"));
  EXPECT_TRUE(platform().messages().empty());
  EXPECT_EQ(RatingShown(PlayerData(1, 1).stat(7)), 99);
  EXPECT_EQ(PlayerData(1, 1).stat(2), 255);
  const QString status = window().statusBar()->currentMessage();
  EXPECT_TRUE(status.startsWith(
      QStringLiteral("Pasted; skipped the pasted columns \"bogus\": the table has no such column")))
      << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("team 1 player 1, Stat 2 clamped to 255")))
      << status.toStdString();
}

TEST_P(PlayerTablesTest, NoHeaderIsCutOff) {
  const QHeaderView* header = table_->horizontalHeader();
  const QStyle* style = header->style();
  const int room = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                   style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
  const TableColumns& columns = GetParam().columns;
  for (int column = 0; column < columns.count; ++column) {
    const QString name = QString::fromStdString(columns.name(column));
    EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(name) + room)
        << name.toStdString();
  }
}

// Scrolled right to the flags (End from the first cell), the row header names
// the player (and, in the league table, the team) whose cells the row shows;
// back at the first column (Home) it shows the numbers alone again.
TEST_P(PlayerTablesTest, ScrolledRightTheRowHeaderNamesThePlayer) {
  auto* header = qobject_cast<PlayerRowHeader*>(table_->verticalHeader());
  ASSERT_NE(header, nullptr);
  const int numbers_only = header->width();
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                    table_->visualRect(table_->model()->index(0, 0)).center());
  QTest::keyClick(table_, Qt::Key_End);
  QApplication::processEvents();
  const int name_column = GetParam().columns.first_roster_column + RosterModel::kNameColumn;
  ASSERT_LT(table_->columnViewportPosition(name_column), 0);
  EXPECT_TRUE(header->showsPlayer());
  const QString name = QString::fromLatin1(PlayerData(1, 1).name);
  EXPECT_GE(header->width(), numbers_only + header->fontMetrics().horizontalAdvance(name));

  QTest::keyClick(table_, Qt::Key_Home);
  QApplication::processEvents();
  EXPECT_FALSE(header->showsPlayer());
  EXPECT_EQ(header->width(), numbers_only);
}

INSTANTIATE_TEST_SUITE_P(BothTables, PlayerTablesTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<Table>& table) {
                           return std::string(table.param.name);
                         });

}  // namespace
}  // namespace rinkedit::testing
