// The league table: every named player, narrowed as one types into the filter,
// selecting a row shows that player, and a cell edit is one undo step.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "rom/bulk_change.h"
#include "rom/league_rules.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/tables/league_filter.h"
#include "ui/tables/league_model.h"

namespace rinkedit::testing {
namespace {

// Works the league table with real mouse and key events and checks the outcome in the model. SetUp
// opens the table's tab first, since the clicks are aimed at cell rectangles that exist only once
// the table is laid out. Rows do not number players directly: LeagueModel's Place() turns a row
// into a team and player, and RowOf() goes the other way. The tests use these to find which player
// an edit, a bulk change or a paste has to reach, and Ctrl+Z to show that each edit or paste was
// one step.
class LeaguePageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    QTabBar* tabs = ui().tab_pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    table_ = window().findChild<RosterView*>(QStringLiteral("tbl_league"));
    filter_field_ = window().findChild<QLineEdit*>(QStringLiteral("ed_leaguefilter"));
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
    // pointers unchecked.
    ASSERT_NE(table_, nullptr);
    ASSERT_NE(filter_field_, nullptr);
    ASSERT_TRUE(table_->isVisible());
  }
  int NamedPlayers() const {
    int named = 0;
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      // Places with an empty name get no row, so they are left out of the expected row count; each
      // comparison adds 0 or 1.
      for (int p = 1; p <= layout::kPlayersPerTeam; ++p) named += !PlayerData(t, p).name.empty();
    }
    return named;
  }
  QString NameAt(int row) const { return table_->model()->index(row, 1).data().toString(); }

  RosterView* table_ = nullptr;
  QLineEdit* filter_field_ = nullptr;
};

TEST_F(LeaguePageTest, AFilterTypedNarrowsTheRowsAndARowShowsItsPlayer) {
  EXPECT_EQ(table_->model()->rowCount(), NamedPlayers());
  // Ctrl+F takes the keyboard to the filter; any part of a name, any case.
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                    table_->visualRect(table_->model()->index(0, 1)).center());
  PressCtrl(Qt::Key_F);
  ASSERT_EQ(QApplication::focusWidget(), filter_field_);
  const std::string& name = PlayerData(5, 3).name;
  // Characters 2 to 4 of the name in lower case: the match must work in the middle of a name and
  // ignore case.
  const QString part = QString::fromLatin1(name.substr(1, 3)).toLower();
  QTest::keyClicks(filter_field_, part);
  // Without this, the loop below would pass on an empty table.
  ASSERT_GT(table_->model()->rowCount(), 0);
  for (int row = 0; row < table_->model()->rowCount(); ++row) {
    EXPECT_TRUE(NameAt(row).contains(part, Qt::CaseInsensitive)) << NameAt(row).toStdString();
  }
  // Other names may contain the same three letters, so the player's row is searched for among
  // those left.
  int row = 0;
  while (NameAt(row) != QString::fromLatin1(name)) ++row;
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                    table_->visualRect(table_->model()->index(row, 1)).center());
  EXPECT_EQ(CurrentTeam(), 5);
  EXPECT_EQ(CurrentPlayer(), 3);
  // Select all and Delete empty the filter, which must bring all the rows back.
  QTest::keyClick(filter_field_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(filter_field_, Qt::Key_Delete);
  EXPECT_EQ(table_->model()->rowCount(), NamedPlayers());
}

// Change values… in the league table acts on the rating the cell shows, as in
// the roster table.
TEST_F(LeaguePageTest, ChangeValuesSetsTheRatingTheCellShows) {
  const PlayerPlace place = window().findChild<LeagueModel*>()->Place(4);
  // The player's name, then the arrow keys to its Shot, as far right as it is.
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                    table_->visualRect(table_->model()->index(4, 1)).center());
  // The loop counts columns from the one clicked: from 1 up to kTeamColumn + 10 takes kTeamColumn
  // + 9 presses.
  for (int column = 1; column < LeagueModel::kTeamColumn + 1 + 9; ++column) {
    QTest::keyClick(table_, Qt::Key_Right);
  }
  const QModelIndex shot = table_->currentIndex();
  ASSERT_EQ(shot.column(), LeagueModel::kTeamColumn + 1 + 9);
  platform().AnswerBulkChange(BulkChange{BulkOperation::kSet, 90});
  ChooseFromContextMenu(table_->viewport(), table_->visualRect(shot).center(),
                        QStringLiteral("&Change values…"));
  // The 90 is the rating as shown, not the stored byte, so the byte goes through RatingShown
  // before it is compared.
  EXPECT_EQ(RatingShown(PlayerData(place.team, place.player).stat(7)), 90);
  EXPECT_EQ(shot.data().toString(), QStringLiteral("90"));
}

TEST_F(LeaguePageTest, ACellEditIsOneStepUndoneAndRedone) {
  const QModelIndex stat2 = table_->model()->index(4, LeagueModel::kTeamColumn + 1 + 4);
  // The row is turned into a player before the edit, so the checks read the model itself and not
  // the table's own text.
  const PlayerPlace place = window().findChild<LeagueModel*>()->Place(4);
  const std::uint8_t before = PlayerData(place.team, place.player).stat(2);
  const QPoint at = table_->visualRect(stat2).center();
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, at);
  // The double click opens the cell's editor, which takes the focus; that is how the field is
  // found on the next line.
  QTest::mouseDClick(table_->viewport(), Qt::LeftButton, {}, at);
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, QStringLiteral("123"));
  QTest::keyClick(field, Qt::Key_Return);
  // Qt's item delegates queue the commit that Return asks for, so the events have to run before
  // the model is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(PlayerData(place.team, place.player).stat(2), 123);
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(PlayerData(place.team, place.player).stat(2), before);
  PressCtrl(Qt::Key_Y);
  EXPECT_EQ(PlayerData(place.team, place.player).stat(2), 123);
}

TEST_F(LeaguePageTest, APasteAcrossTwoTeamsIsCheckedWholeAndIsOneStep) {
  const EditorModel before = model();
  auto* league = window().findChild<LeagueModel*>();
  // The paste starts at team 1's last player, so its second line falls on the next row, which is
  // player 1 of team 2.
  const int last_of_team_1 = league->RowOf(1, 32);
  ASSERT_EQ(league->Place(last_of_team_1 + 1).team, 2);
  const QModelIndex stat2 =
      table_->model()->index(last_of_team_1, LeagueModel::kTeamColumn + 1 + 4);
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, table_->visualRect(stat2).center());
  // One bad cell in the second team: nothing at all is stored.
  QApplication::clipboard()->setText(QStringLiteral("7\nabc\n"));
  platform().AnswerMessage(MessageAnswer::Ok);
  QTest::keyClick(table_, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_TRUE(
      platform().messages()[0].prompt.startsWith(QStringLiteral("Team 2: Nothing was pasted")));
  EXPECT_TRUE(model() == before);

  QApplication::clipboard()->setText(QStringLiteral("7\n8\n"));
  QTest::keyClick(table_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(PlayerData(1, 32).stat(2), 7);
  EXPECT_EQ(PlayerData(2, 1).stat(2), 8);
  // One undo takes back the values in both teams.
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);
}

}  // namespace
}  // namespace rinkedit::testing
