// The roster table's operations, driven as a user does: the context menu,
// Alt+Up, a drag of a row; each one undo step, undone and redone.
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "rom/bulk_change.h"
#include "rom/league_rules.h"
#include "rom/roster_moves.h"
#include "tests/ui/support/roster_table_fixture.h"

namespace rinkedit::testing {
namespace {

constexpr int kTeam = 2;

class RosterActionsTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    Show(kTeam, 1);
    ShowRosterTab();
  }

  void Undo() { PressCtrl(Qt::Key_Z); }
  void Redo() { PressCtrl(Qt::Key_Y); }
  QString UndoText() { return window().act_undo->text(); }
  // Every step taken back and done again gives the same models.
  void ExpectUndoAndRedo(const EditorModel& before, const EditorModel& after) {
    Undo();
    EXPECT_TRUE(model() == before);
    Redo();
    EXPECT_TRUE(model() == after);
  }
};

TEST_F(RosterActionsTest, ContextMenuMovesPlayersToTheChosenTeam) {
  const EditorModel before = model();
  ClickCell(2, 0);
  ClickCell(3, 0, Qt::ShiftModifier);
  platform().AnswerChoice(std::vector<int>{3});  // team 5: teams 1, 3, 4, 5, ... are offered
  ChooseFromContextMenu(table()->viewport(), CellCentre(2, 0), QStringLiteral("&Move to team…"));
  ASSERT_EQ(platform().choice_requests().size(), 1u);
  EXPECT_EQ(platform().choice_requests()[0].items[3].left(2), QStringLiteral("5 "));

  const CoreResult<RosterOutcome> expected = MoveToTeam(before, kTeam, {2, 3}, 5);
  ASSERT_TRUE(expected.ok());
  EXPECT_TRUE(model() == expected->model);
  // Both rosters as the user sees them: team 2 closes up, team 5's skaters
  // gain the two after its last one.
  const int length = RosterLength(before.team(kTeam));
  for (int p = 2; p <= length - 2; ++p) {
    EXPECT_EQ(model().team(kTeam).player(p), before.team(kTeam).player(p + 2)) << p;
  }
  EXPECT_TRUE(model().team(kTeam).player(length - 1).name.empty());
  int last_skater = 0;
  while (!IsGoalkeeper(before.team(5).player(last_skater + 1))) ++last_skater;
  EXPECT_EQ(model().team(5).player(last_skater + 1), before.team(kTeam).player(2));
  EXPECT_EQ(model().team(5).player(last_skater + 2), before.team(kTeam).player(3));
  EXPECT_EQ(model().team(5).player(last_skater + 3), before.team(5).player(last_skater + 1));
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo move 2 players from team 2 to team 5"));
  EXPECT_EQ(ui().roster->data(ui().roster->index(1, 0)).toString(),
            QString::fromLatin1(before.team(kTeam).player(4).name));
  ExpectUndoAndRedo(before, expected->model);
}

TEST_F(RosterActionsTest, ContextMenuTradesThePlayersChosenInBothDialogs) {
  constexpr int kOther = 6;
  const EditorModel before = model();
  for (const auto& [team, player] : {std::pair{kTeam, 2}, {kTeam, 3}, {kOther, 1}, {kOther, 5}}) {
    ASSERT_FALSE(IsGoalkeeper(before.team(team).player(player))) << team << " " << player;
  }
  // The rows the dialogs offer: teams with two named players or more, then
  // the named players of the team chosen.
  int team_row = 0;
  for (int t = 1; t < kOther; ++t) {
    if (t != kTeam && RosterLength(before.team(t)) >= 2) ++team_row;
  }
  ASSERT_GE(RosterLength(before.team(kOther)), 5);
  ClickCell(2, 0);
  ClickCell(3, 0, Qt::ShiftModifier);
  platform().AnswerChoice(std::vector<int>{team_row});
  platform().AnswerChoice(std::vector<int>{0, 4});  // its players 1 and 5
  ChooseFromContextMenu(table()->viewport(), CellCentre(2, 0), QStringLiteral("&Trade with team…"));
  ASSERT_EQ(platform().choice_requests().size(), 2u);
  EXPECT_TRUE(platform().choice_requests()[0].items[team_row].startsWith(QStringLiteral("6 ")));

  // The first given for the first taken, the second for the second; every
  // other player of both teams where he was.
  const EditorModel after = model();
  const auto traded = [](int team, int player) {
    return team == kTeam ? player == 2 || player == 3 : player == 1 || player == 5;
  };
  EXPECT_EQ(after.team(kTeam).player(2), before.team(kOther).player(1));
  EXPECT_EQ(after.team(kTeam).player(3), before.team(kOther).player(5));
  EXPECT_EQ(after.team(kOther).player(1), before.team(kTeam).player(2));
  EXPECT_EQ(after.team(kOther).player(5), before.team(kTeam).player(3));
  for (const int team : {kTeam, kOther}) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      if (!traded(team, p)) {
        EXPECT_EQ(after.team(team).player(p), before.team(team).player(p)) << team << " " << p;
      }
    }
  }
  EXPECT_EQ(ui().roster->data(ui().roster->index(1, 0)).toString(),
            QString::fromLatin1(before.team(kOther).player(1).name));
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo trade 2 players of team 2 with team 6"));
  ExpectUndoAndRedo(before, after);
  EXPECT_EQ(ui().roster->data(ui().roster->index(2, 0)).toString(),
            QString::fromLatin1(before.team(kOther).player(5).name));
}

TEST_F(RosterActionsTest, AltUpMovesThePlayerUpAndARefusalChangesNothing) {
  const EditorModel before = model();
  ClickCell(3, 0);
  QTest::keyClick(table(), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(model().team(kTeam).player(2), before.team(kTeam).player(3));
  EXPECT_EQ(model().team(kTeam).player(3), before.team(kTeam).player(2));
  EXPECT_EQ(CurrentPlayer(), 2);  // the moved player stays selected
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo move 1 player up in team 2"));
  const EditorModel after = model();
  ExpectUndoAndRedo(before, after);

  // The first goalkeeper moved above a skater breaks the goalkeeper block.
  int goalkeeper = 1;
  while (!IsGoalkeeper(model().team(kTeam).player(goalkeeper))) ++goalkeeper;
  ClickCell(goalkeeper, 0);
  platform().AnswerMessage(MessageAnswer::Ok);
  QTest::keyClick(table(), Qt::Key_Up, Qt::AltModifier);
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].title, QStringLiteral("Move refused"));
  EXPECT_TRUE(platform().messages()[0].prompt.contains(QStringLiteral("after a goalkeeper")));
  EXPECT_TRUE(model() == after);
}

TEST_F(RosterActionsTest, ARowDraggedToTheTopMovesThatPlayer) {
  const EditorModel before = model();
  ClickCell(4, 0);
  // The offscreen platform carries no drag of its own: the row's drag comes
  // as the window system delivers one, entering, moving over the top of the
  // first row and dropped there.
  const QPoint to = CellCentre(1, 0) - QPoint(0, table()->rowHeight(0) / 2 - 2);
  std::unique_ptr<QMimeData> rows(
      table()->model()->mimeData(table()->selectionModel()->selectedIndexes()));
  QDragEnterEvent enter(to, Qt::MoveAction, rows.get(), Qt::LeftButton, {});
  QApplication::sendEvent(table()->viewport(), &enter);
  QDragMoveEvent move(to, Qt::MoveAction, rows.get(), Qt::LeftButton, {});
  QApplication::sendEvent(table()->viewport(), &move);
  QDropEvent drop(QPointF(to), Qt::MoveAction, rows.get(), Qt::LeftButton, {});
  QApplication::sendEvent(table()->viewport(), &drop);
  const CoreResult<RosterOutcome> expected = ReorderPlayers(before, kTeam, {4}, 1);
  ASSERT_TRUE(expected.ok());
  EXPECT_TRUE(model() == expected->model);
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo move 1 player in team 2"));
  ExpectUndoAndRedo(before, expected->model);
}

TEST_F(RosterActionsTest, EditMenuInsertsAndDeletesPlayers) {
  const EditorModel before = model();
  ClickCell(2, 0);
  ChooseFromMenuBar(QStringLiteral("&Edit"), QStringLiteral("&Delete players"));
  const CoreResult<RosterOutcome> deleted = DeletePlayers(before, kTeam, {2});
  ASSERT_TRUE(deleted.ok());
  EXPECT_TRUE(model() == deleted->model);
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo delete 1 player from team 2"));
  ExpectUndoAndRedo(before, deleted->model);

  ClickCell(1, 0);
  ChooseFromMenuBar(QStringLiteral("&Edit"), QStringLiteral("&Insert player"));
  EXPECT_TRUE(model().team(kTeam).player(1).name.empty());
  EXPECT_EQ(model().team(kTeam).player(2), deleted->model.team(kTeam).player(1));
  EXPECT_EQ(UndoText(), QStringLiteral("&Undo insert a player at team 2 slot 1"));
}

TEST_F(RosterActionsTest, ChangeValuesOnASelectionIsOneStep) {
  constexpr int kStat2 = 4;
  constexpr int kShot = 9;  // a rating: entries 0 to 99
  const EditorModel before = model();
  ClickCell(1, kStat2);
  ClickCell(3, kShot, Qt::ShiftModifier);  // players 1 to 3, stat 2 to shot
  platform().AnswerBulkChange(BulkChange{BulkOperation::kAdd, 250});
  ChooseFromContextMenu(table()->viewport(), CellCentre(2, kStat2),
                        QStringLiteral("&Change values…"));
  ASSERT_EQ(platform().bulk_requests().size(), 1u);
  EXPECT_GT(platform().bulk_requests()[0].cells, 0);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(model().team(kTeam).player(p).stat(2), 255);              // kept within the byte
    EXPECT_EQ(RatingShown(model().team(kTeam).player(p).stat(7)), 99);  // the list's last
    EXPECT_EQ(model().team(kTeam).player(p).stat(1), before.team(kTeam).player(p).stat(1));
  }
  EXPECT_EQ(model().team(kTeam).player(4), before.team(kTeam).player(4));
  EXPECT_TRUE(UndoText().startsWith(QStringLiteral("&Undo change ")));
  const EditorModel after = model();
  ExpectUndoAndRedo(before, after);
}

// Set, add and scale act on the rating a cell shows: "Add 5" to a Shot reading
// 82 reads 87, "Set to 90" reads 90 (not the byte 90, which reads 94), and the
// dialog says so before it is answered.
TEST_F(RosterActionsTest, ChangeValuesActsOnTheRatingsTheCellsShow) {
  constexpr int kShot = 9;
  struct Case {
    int byte;  // reads 82, 82, 87
    BulkChange change;
    QString shown;
  };
  const Case cases[] = {
      {70, {BulkOperation::kAdd, 5}, QStringLiteral("87")},
      {70, {BulkOperation::kSet, 90}, QStringLiteral("90")},
      {78, {BulkOperation::kScale, 110}, QStringLiteral("96")},
  };
  for (const Case& c : cases) {
    LoadChanged([&](EditorModel& m) { m.team(kTeam).player(2).stat(7) = c.byte; });
    const QString before = Cell(2, kShot).data().toString();
    ClickCell(2, kShot);
    platform().AnswerBulkChange(c.change);
    ChooseFromContextMenu(table()->viewport(), CellCentre(2, kShot),
                          QStringLiteral("&Change values…"));
    EXPECT_EQ(Cell(2, kShot).data().toString(), c.shown) << c.shown.toStdString();
    const ScriptedPlatform::BulkAsked& asked = platform().bulk_requests().back();
    EXPECT_TRUE(asked.note.startsWith(QStringLiteral("Ratings change as their cells show them")));
    EXPECT_EQ(asked.previewed.altered, 1);
    EXPECT_EQ(asked.previewed.first,
              QStringLiteral("team 2 player 2 Shot: %1 -> %2").arg(before, c.shown));
  }
}

}  // namespace
}  // namespace rinkedit::testing
