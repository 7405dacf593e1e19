// The roster table: cell edits store what the same edit on the player page
// stores, the table and the page follow each other, tab-separated blocks are
// copied and pasted whole or not at all, and sorting orders the view only.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "tests/ui/support/roster_table_fixture.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit::testing {
namespace {

constexpr int kTeam = 1;  // the sample's one full roster
constexpr int kName = RosterModel::kNameColumn;
constexpr int kPosition = RosterModel::kPositionColumn;
constexpr int kStat1 = 3;
constexpr int kStat2 = 4;
constexpr int kStat3 = 5;
constexpr int kShot = 9;  // stat 7
constexpr int kPk2 = RosterModel::kFirstFlagColumn + 3;

class RosterTableTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    LoadKnownPositions(kTeam);
    Show(kTeam, 1);
    ShowRosterTab();
  }

  QComboBox* ListEditor(int player, int column) {
    return qobject_cast<QComboBox*>(OpenEditor(player, column));
  }
  void PickInCell(int player, int column, int entry) {
    QComboBox* list = ListEditor(player, column);
    ASSERT_NE(list, nullptr) << "no list editor in column " << column;
    Choose(list, entry);
    Reactivate();
  }
  // The offscreen platform does not give the activation back when a list
  // editor closes from its own popup.
  void Reactivate() {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  // A click on the cell's check box.
  void ClickCheck(int player, int column) {
    QStyleOptionViewItem option;
    option.initFrom(table()->viewport());
    option.rect = table()->visualRect(Cell(player, column));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        table()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table());
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, box.center());
  }
  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
  }
  QString Shown(int player, int column) { return Cell(player, column).data().toString(); }
  int Steps() { return window().editor().history().count(); }
  // Player `player` of kTeam as `values`, loaded.
  void LoadPlayer(int player, const Player& values) {
    LoadChanged([&](EditorModel& model) { model.team(kTeam).player(player) = values; });
  }
};

// Each edit is made once in a cell and once on the page, from the same player:
// both store the same bytes.
TEST_F(RosterTableTest, ACellEditStoresWhatTheSameEditOnThePlayerPageStores) {
  struct Case {
    const char* what;
    int player;
    std::function<void(Player&)> prepare;
    std::function<void()> in_table;
    std::function<void()> on_page;
    std::function<void(const Player&)> check;
  };
  const auto no_preparation = [](Player&) {};
  const Case cases[] = {
      {"name", 4, no_preparation,
       [&] { TypeInCell(4, kName, QStringLiteral("abcdefghijklmnopqrst")); },
       [&] {
         TypeInto(ui().ed_playername, QStringLiteral("abcdefghijklmnopqrst"));
         PressTab(ui().ed_playername);
       },
       [](const Player& p) { EXPECT_EQ(p.name, "ABCDEFGHIJKLMNO"); }},
      {"a rating list", 5, [](Player& p) { p.stat(7) = 3; }, [&] { PickInCell(5, kShot, 61); },
       [&] { Choose(ui().cb_stats7, 61); }, [](const Player& p) { EXPECT_EQ(p.stat(7), 61); }},
      {"a clamped number", 6, no_preparation, [&] { TypeInCell(6, kStat2, QStringLiteral("300")); },
       [&] {
         TypeInto(ui().ed_stats2, QStringLiteral("300"));
         PressTab(ui().ed_stats2);
       },
       [](const Player& p) { EXPECT_EQ(p.stat(2), 255); }},
      {"stat 1 at 255", 7, no_preparation, [&] { TypeInCell(7, kStat1, QStringLiteral("255")); },
       [&] {
         TypeInto(ui().ed_stats1, QStringLiteral("255"));
         PressTab(ui().ed_stats1);
       },
       [](const Player& p) { EXPECT_EQ(p.stat(1), 254); }},
      {"a skater's stat 3 and the sum", 8, [](Player& p) { p.stat(4) = 100; },
       [&] { TypeInCell(8, kStat3, QStringLiteral("200.5")); },
       [&] {
         TypeInto(ui().ed_stats3, QStringLiteral("200.5"));
         PressTab(ui().ed_stats3);
       },
       [](const Player& p) { EXPECT_EQ(p.stat(5), 255); }},
      {"a flag", 9, [](Player& p) { p.stat(14) = 129; }, [&] { ClickCheck(9, kPk2); },
       [&] { Click(ui().chk_pk2); }, [](const Player& p) { EXPECT_EQ(p.stat(14), 9); }},
      {"the goalkeeper entry", 29, no_preparation,
       [&] {
         QComboBox* list = ListEditor(29, kPosition);
         ASSERT_NE(list, nullptr);
         ASSERT_EQ(list->count(), 6);  // player 29 may join the goalkeepers
         Choose(list, 5);
         Reactivate();
       },
       [&] { Choose(ui().cb_POS, 5); }, [](const Player& p) { EXPECT_EQ(p.stat(12), 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player prepared = PlayerData(kTeam, c.player);
    c.prepare(prepared);
    LoadPlayer(c.player, prepared);
    c.in_table();
    const Player by_table = PlayerData(kTeam, c.player);

    LoadPlayer(c.player, prepared);
    Show(kTeam, c.player);
    c.on_page();
    Reactivate();  // after a list's popup
    EXPECT_EQ(by_table, PlayerData(kTeam, c.player));
    EXPECT_NE(by_table, prepared);
    c.check(by_table);
    LoadPlayer(c.player, prepared);
  }
  EXPECT_TRUE(platform().messages().empty());
}

TEST_F(RosterTableTest, AListCellKeepsAStoredValueItHasNoEntryForUntilAnEntryIsPicked) {
  LoadChanged([](EditorModel& model) {
    model.team(kTeam).player(5).stat(7) = 150;
    model.team(kTeam).player(5).name = "A NAME LONGER THAN FIFTEEN";
  });
  EXPECT_EQ(Shown(5, kShot), QStringLiteral("[150]"));

  QComboBox* list = ListEditor(5, kShot);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->placeholderText(), QStringLiteral("[150]"));
  QTest::keyClick(list, Qt::Key_Escape);
  TypeInCell(5, kName, QStringLiteral("A NAME LONGER THAN FIFTEEN"));  // the text it showed
  ClickCell(6, kName);

  EXPECT_EQ(PlayerData(kTeam, 5).stat(7), 150);
  EXPECT_EQ(PlayerData(kTeam, 5).name, "A NAME LONGER THAN FIFTEEN");
  EXPECT_EQ(Steps(), 0);
}

TEST_F(RosterTableTest, AGoalkeepersRowShowsWhatTheGoalkeeperLayoutShows) {
  LoadChanged([](EditorModel& model) {
    model.team(kTeam).player(31).stat(4) = 7;
    model.team(kTeam).player(31).stat(6) = 1;
    model.team(kTeam).player(8).stat(6) = 61;
  });
  const int stat4 = kStat1 + 3, stat5 = kStat1 + 4, stat6 = kStat1 + 5;
  EXPECT_EQ(Shown(31, stat4), QStringLiteral("07"));
  EXPECT_EQ(Cell(31, stat4).data(Qt::ToolTipRole).toString(), QStringLiteral("Goalie 4"));
  EXPECT_EQ(Shown(31, stat6), QStringLiteral("Standup"));
  EXPECT_EQ(Shown(8, stat6), QStringLiteral("77"));  // a skater's skating rating
  // What the layouts leave disabled cannot be edited in the row either.
  EXPECT_TRUE(Cell(31, stat5).flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(Cell(8, stat5).flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(Cell(31, RosterModel::kFirstFlagColumn).flags() & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(Cell(31, kPk2).flags() & Qt::ItemIsUserCheckable);
  QComboBox* style = ListEditor(31, stat6);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->count(), 2);
  EXPECT_EQ(style->currentText(), QStringLiteral("Standup"));
  QTest::keyClick(style, Qt::Key_Escape);
}

TEST_F(RosterTableTest, ThePlayerPageAndTheTableFollowEachOther) {
  ClickCell(12, kStat1);
  EXPECT_EQ(ui().udn_player->value(), 12);
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(kTeam, 12).name);

  ClickSpinnerUp(ui().udn_player);
  EXPECT_EQ(table()->currentIndex().row(), 12);  // player 13's row
  EXPECT_EQ(table()->currentIndex().column(), kStat1);

  // A page edit shows in the table, an edit in the table on the page.
  TypeInto(ui().ed_stats2, QStringLiteral("77"));
  PressTab(ui().ed_stats2);
  EXPECT_EQ(Shown(13, kStat2), QStringLiteral("77"));
  TypeInCell(13, kStat1, QStringLiteral("88"));
  EXPECT_EQ(ui().ed_stats1->text(), QStringLiteral("88"));

  // The table follows the team, and undo, whichever team it belongs to.
  Choose(ui().cb1, 3);
  EXPECT_EQ(ui().roster->team(), 4);
  EXPECT_EQ(Shown(13, kName).toStdString(), PlayerData(4, 13).name);
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(ui().roster->team(), kTeam);
  EXPECT_EQ(Shown(13, kStat1), QString::number(PlayerData(kTeam, 13).stat(1)));
  EXPECT_NE(Shown(13, kStat1), QStringLiteral("88"));
  EXPECT_EQ(ui().ed_stats1->text(), Shown(13, kStat1));

  // An unnamed player ends the roster: its row shows nothing but that.
  TypeInCell(20, kName, QString());
  EXPECT_EQ(Shown(20, kName), QStringLiteral("(no name)"));
  EXPECT_EQ(Shown(20, kStat1), QString());
  EXPECT_EQ(PlayerData(kTeam, 20).name, "");
  EXPECT_EQ(Shown(21, kStat1), QString::number(PlayerData(kTeam, 21).stat(1)));
  EXPECT_TRUE(Cell(21, kName)
                  .data(Qt::ToolTipRole)
                  .toString()
                  .startsWith(QLatin1String("A save leaves this player out")));
  EXPECT_FALSE(Cell(19, kName).data(Qt::ToolTipRole).isValid());
}

TEST_F(RosterTableTest, ASpreadsheetBlockIsPastedAsOneStepAndUndoneAsOne) {
  const Player fourth = PlayerData(kTeam, 4);
  const Player fifth = PlayerData(kTeam, 5);
  ClickCell(4, kName);
  // As a spreadsheet puts it on the clipboard: CRLF line ends, a last line end.
  Paste(
      QStringLiteral("anna berg\t2 - Left Wing\tRight\t10\t20\r\n"
                     "\"bo dahl\"\t3\tleft\t11.5\t300\r\n"));
  EXPECT_TRUE(platform().messages().empty());
  const Player& p4 = PlayerData(kTeam, 4);
  const Player& p5 = PlayerData(kTeam, 5);
  EXPECT_EQ(p4.name, "ANNA BERG");
  EXPECT_EQ(p4.stat(12), 2);
  EXPECT_EQ(p4.stat(13), 1);
  EXPECT_EQ(p4.stat(1), 10);
  EXPECT_EQ(p4.stat(2), 20);
  EXPECT_EQ(p5.name, "BO DAHL");
  EXPECT_EQ(p5.stat(12), 3);
  EXPECT_EQ(p5.stat(13), 0);
  EXPECT_EQ(p5.stat(1), 12);   // rounded half to even
  EXPECT_EQ(p5.stat(2), 255);  // clamped
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Shown(5, kName), QStringLiteral("BO DAHL"));

  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(PlayerData(kTeam, 4), fourth);
  EXPECT_EQ(PlayerData(kTeam, 5), fifth);
  EXPECT_EQ(Shown(4, kName).toStdString(), fourth.name);
  PressCtrl(Qt::Key_Z, true);
  EXPECT_EQ(PlayerData(kTeam, 5).name, "BO DAHL");
}

TEST_F(RosterTableTest, APasteWithOneBadCellChangesNothingAndSaysWhichCell) {
  struct Case {
    const char* text;
    int anchor_player;
    int anchor_column;
    const char* message;  // a part of it
  };
  const Case cases[] = {
      {"10\t20\nabc\t5\n", 7, kStat1, "player 8, column \"Stat 1\", value \"abc\""},
      {"Name\tPosition\nAXEL\t5 - Goalkeeper\n", 7, kShot, "player 7, column \"Position\""},
      {"Name\tPosition\nAXEL\t0 - Center\n", 31, kName, "player 31, column \"Position\""},
      {"Skating / Style\n77\n", 30, kName,
       "player 30, column \"Skating / Style\", value \"77\": not a style"},
      {"A\nB\nC\n", 31, kName, "3 rows"},
      // Two goalkeepers with a skater after them: the block would not end the roster.
      {"5 - Goalkeeper\n5 - Goalkeeper\n", 27, kPosition,
       "player 27, column \"Position\", value \"5 - Goalkeeper\": \"5 - Goalkeeper\" is "
       "offered only where"},
  };
  const Team team = model().team(kTeam);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClickCell(c.anchor_player, c.anchor_column);
    const std::size_t shown = platform().messages().size();
    platform().AnswerMessage(MessageAnswer::Ok);
    Paste(QLatin1String(c.text));
    ASSERT_EQ(platform().messages().size(), shown + 1);
    const MessageRequest& box = platform().messages().back();
    EXPECT_EQ(box.title, QStringLiteral("Paste refused"));
    EXPECT_TRUE(box.prompt.contains(QLatin1String(c.message))) << box.prompt.toStdString();
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(model().team(kTeam).player(p), team.player(p)) << p;
    EXPECT_EQ(Steps(), 0);
  }
}

// The goalkeepers may grow by several players at once, as long as they still
// end the roster in one block.
TEST_F(RosterTableTest, APasteMayGrowTheGoalkeepersByMoreThanOne) {
  ClickCell(28, kPosition);
  Paste(QStringLiteral("5 - Goalkeeper\n5 - Goalkeeper\n"));
  EXPECT_TRUE(platform().messages().empty());
  for (int p = 27; p <= 32; ++p) EXPECT_EQ(PlayerData(kTeam, p).stat(12), p >= 28 ? 5 : 2) << p;
  EXPECT_EQ(Steps(), 1);
}

TEST_F(RosterTableTest, WholeRowsCopyWithTheirHeaderAndPasteIntoAnotherTeamByteForByte) {
  // Entries 1 and 2 of a rating list both show 41: the copy keeps which one.
  ASSERT_EQ(RatingText(1), RatingText(2));
  LoadChanged([](EditorModel& model) {
    model.team(kTeam).player(2).stat(7) = 2;
    // A name as a ROM may hold it, which typing could not store: kept as it is.
    model.team(kTeam).player(3).name = "Ann McLEOD-SMITHSONIAN";
  });
  // Rows 2 to 3 chosen by their headers, as a user selects rows.
  QHeaderView* rows = table()->verticalHeader();
  const auto row_header = [&](int row) {
    return QPoint(rows->width() / 2,
                  rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2);
  };
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, row_header(1));
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, row_header(2));
  QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3) << QApplication::clipboard()->text().toStdString();
  EXPECT_TRUE(lines[0].startsWith(QLatin1String("Name\tPosition\tHand\tStat 1")));
  EXPECT_EQ(lines[1].split(QLatin1Char('\t')).size(), RosterModel::kColumnCount);
  EXPECT_TRUE(lines[1].startsWith(QString::fromStdString(PlayerData(kTeam, 2).name)));

  Choose(ui().cb1, 3);
  ClickCell(10, kStat1);  // a header line sends each field to its column
  QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(platform().messages().empty());
  for (int copied = 0; copied < 2; ++copied) {
    const Player& from = PlayerData(kTeam, 2 + copied);
    const Player& to = PlayerData(4, 10 + copied);
    EXPECT_EQ(to.name, from.name);
    for (int stat : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) {
      EXPECT_EQ(to.stat(stat), from.stat(stat)) << "stat " << stat;
    }
    EXPECT_EQ(to.stat(14) & 0x7F, from.stat(14) & 0x7F);
    for (int c = 0; c < RosterModel::kColumnCount; ++c) {
      EXPECT_EQ(ui().roster->CopyText(9 + copied, c),
                lines[1 + copied].split(QLatin1Char('\t'))[c]);
    }
  }
  EXPECT_EQ(Steps(), 1);
}

TEST_F(RosterTableTest, SortingOrdersTheViewOnlyAndRosterOrderComesBack) {
  const Team team = model().team(kTeam);
  QHeaderView* header = table()->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(kStat1) + 5, header->height() / 2));
  ASSERT_TRUE(ui().cmd_rosterorder->isEnabled());
  int previous = -1;
  for (int row = 0; row < 32; ++row) {
    const int stat1 = ui().roster_order->index(row, kStat1).data(RosterModel::kSortRole).toInt();
    EXPECT_GE(stat1, previous);
    previous = stat1;
  }
  for (int p = 1; p <= 32; ++p) EXPECT_EQ(model().team(kTeam).player(p), team.player(p));

  // In sorted order, a row still stands for its player.
  const int first = ui().roster_order->mapToSource(ui().roster_order->index(0, 0)).row();
  QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                    table()->visualRect(ui().roster_order->index(0, kName)).center());
  EXPECT_EQ(ui().udn_player->value(), first + 1);

  Click(ui().cmd_rosterorder);
  EXPECT_FALSE(ui().cmd_rosterorder->isEnabled());
  for (int row = 0; row < 32; ++row) {
    EXPECT_EQ(ui().roster_order->mapToSource(ui().roster_order->index(row, 0)).row(), row);
  }
  EXPECT_EQ(table()->currentIndex().row(), first);  // the same player stays current
}

}  // namespace
}  // namespace rinkedit::testing
