// The dialogs of the roster table's Trade with team… and Move to team…, made
// in the window's own choice dialog by the user's clicks: which teams and
// players they offer, how they read, Cancel on the players going back to the
// teams, and the status line that says what was done.
#include <QStatusBar>
#include <algorithm>

#include "rom/league_rules.h"
#include "rom/roster_moves.h"
#include "tests/ui/support/roster_table_fixture.h"

namespace rinkedit::testing {
namespace {

// Drives the roster table with simulated clicks on a model loaded from the sample. A test copies
// the model and queues its answers on platform() before it opens the context menu, because the
// dialogs are answered while that menu click is still running. Afterwards it reads the recorded
// requests, messages and status line. Where players change teams, the expected result comes from
// calling TradePlayers or MoveToTeam on the copy, so the window is held to the same rules as those
// functions.
constexpr int kTeam = 2;

class RosterDialogsTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    // The cell clicks below mean players of the team shown, so the team has to be chosen before
    // any of them.
    Show(kTeam, 1);
    ShowRosterTab();
  }
  // Players 2 and 3 of the team shown, selected with the mouse.
  void SelectTwoPlayers() {
    ClickCell(2, 0);
    // Shift extends the selection from the cell clicked before, so the plain click has to come
    // first.
    ClickCell(3, 0, Qt::ShiftModifier);
  }
  void Trade() {
    ChooseFromContextMenu(table()->viewport(), CellCentre(2, 0),
                          QStringLiteral("&Trade with team…"));
  }
  // The team numbers a team list offers ("4 HARBOUR" is team 4).
  static std::vector<int> Teams(const ChoiceDialog& dialog) {
    std::vector<int> teams;
    // The text before the first space is the number. An entry that does not begin with one gives
    // 0, which no team has, so a comparison of the lists fails on it.
    for (const QString& entry : dialog.Entries()) teams.push_back(entry.section(' ', 0, 0).toInt());
    return teams;
  }
  // Numbers count from 1 and come in rising order, so an index into the result is also the row in
  // the player list. With players 1, 2 and 4 named, row 2 is player 4.
  std::vector<int> NamedPlayers(int team) const {
    std::vector<int> named;
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      if (!PlayerData(team, p).name.empty()) named.push_back(p);
    }
    return named;
  }
  QString Entry(int team, int player) const {
    const Player& data = PlayerData(team, player);
    // The name and position go in with a single arg call, so a name that itself contains a marker
    // such as %3 is not filled in a second time.
    return QStringLiteral("%1 %2 (%3)")
        .arg(player)
        .arg(QString::fromStdString(data.name),
             QString::fromLatin1(PositionName(data.stat(kPositionStat))));
  }
};

TEST_F(RosterDialogsTest, TradeOffersTeamsWithEnoughPlayersAndCancelOnThePlayersGoesBack) {
  // Team 5 has no players left, team 6 one: neither can give two.
  LoadChanged([](EditorModel& changed) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      changed.team(5).player(p).name.clear();
      // Player 1 of team 6 keeps his name, which puts that team exactly one short of the two
      // needed.
      if (p > 1) changed.team(6).player(p).name.clear();
    }
  });
  // Copied after the load, so the undo at the end is compared with the model that already has
  // teams 5 and 6 thinned out.
  const EditorModel before = model();
  const std::vector<int> of_four = NamedPlayers(4);
  const std::vector<int> of_seven = NamedPlayers(7);
  // The first player dialog clicks rows 0, 1 and 2, so team 4 needs at least three named players.
  ASSERT_GE(of_four.size(), 3u);
  std::vector<int> can_give_two;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (t != kTeam && NamedPlayers(t).size() >= 2) can_give_two.push_back(t);
  }
  ASSERT_EQ(std::count(can_give_two.begin(), can_give_two.end(), 5), 0);
  ASSERT_EQ(std::count(can_give_two.begin(), can_give_two.end(), 6), 0);
  // Rows shift where a team is left out. If teams 1, 3, 4 and 7 can each give two, team 4 is row 2
  // and team 7 is row 3, as teams 2, 5 and 6 are missing.
  const auto row_of = [&](int team) {
    return static_cast<int>(std::find(can_give_two.begin(), can_give_two.end(), team) -
                            can_give_two.begin());
  };

  platform().AnswerChoiceByHand([&](QDialog& dialog) {
    const ChoiceDialog teams{dialog};
    EXPECT_EQ(Teams(teams), can_give_two);
    teams.ClickEntry(row_of(4));
    teams.ClickButton(QStringLiteral("OK"));
  });
  platform().AnswerChoiceByHand([&](QDialog& dialog) {
    const ChoiceDialog players{dialog};
    // A failed ASSERT here returns from this function alone; the test body goes on.
    ASSERT_EQ(players.Entries().size(), static_cast<qsizetype>(of_four.size()));
    EXPECT_EQ(players.Entries()[0], Entry(4, of_four[0]));
    players.ClickEntry(0);
    // OK needs as many players as were selected in the table: one is too few for two, and the next
    // click makes it right.
    EXPECT_FALSE(players.CanPressOk());
    players.ClickEntry(2);
    EXPECT_TRUE(players.CanPressOk());
    players.ClickEntry(1);  // a third is one too many
    EXPECT_FALSE(players.CanPressOk());
    players.ClickButton(QStringLiteral("Cancel"));
  });
  platform().AnswerChoiceByHand([&](QDialog& dialog) {
    const ChoiceDialog teams{dialog};
    EXPECT_EQ(teams.list()->currentRow(), row_of(4));  // as it was left
    teams.ClickEntry(row_of(7));
    teams.ClickButton(QStringLiteral("OK"));
  });
  platform().AnswerChoiceByHand([&](QDialog& dialog) {
    const ChoiceDialog players{dialog};
    players.ClickEntry(0);
    players.ClickEntry(1);
    players.ClickButton(QStringLiteral("OK"));
  });
  SelectTwoPlayers();
  // Both texts are put together before the trade, because afterwards these places no longer hold
  // the players the message names.
  const QString given = QStringLiteral("players 2 %1 and 3 %2")
                            .arg(QString::fromStdString(PlayerData(kTeam, 2).name),
                                 QString::fromStdString(PlayerData(kTeam, 3).name));
  const QString got = QStringLiteral("players %1 %2 and %3 %4")
                          .arg(of_seven[0])
                          .arg(QString::fromStdString(PlayerData(7, of_seven[0]).name))
                          .arg(of_seven[1])
                          .arg(QString::fromStdString(PlayerData(7, of_seven[1]).name));
  Trade();

  EXPECT_TRUE(platform().AllAnswered());
  // Two rounds of teams then players: the first ends with Cancel, the second with OK. Request 1 is
  // therefore about team 4, not team 7.
  ASSERT_EQ(platform().choice_requests().size(), 4u);
  EXPECT_EQ(platform().choice_requests()[0].prompt,
            QStringLiteral("Trade 2 players of team 2 with &team:"));
  EXPECT_EQ(platform().choice_requests()[1].prompt,
            QStringLiteral("&Players of team 4 to take for the 2 of team 2:"));
  const CoreResult<RosterOutcome> expected =
      TradePlayers(before, kTeam, {2, 3}, 7, {of_seven[0], of_seven[1]});
  ASSERT_TRUE(expected.ok());
  EXPECT_TRUE(model() == expected->model);
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Traded %1 of team 2 for %2 of team 7").arg(given, got));
  // A single undo has to bring both teams back, so the trade must be one step in the history.
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);
}

TEST_F(RosterDialogsTest, ATradeNoOtherTeamCanMatchIsRefusedBeforeAnyDialog) {
  LoadChanged([](EditorModel& changed) {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      // The test on t sits in the loop condition, so the inner loop never runs for kTeam. It keeps
      // its names while every other team is left with player 1 at most.
      for (int p = 2; p <= layout::kPlayersPerTeam && t != kTeam; ++p) {
        changed.team(t).player(p).name.clear();
      }
    }
  });
  const EditorModel before = model();
  SelectTwoPlayers();
  platform().AnswerMessage(MessageAnswer::Ok);
  Trade();
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].prompt,
            QStringLiteral("No other team has 2 players with a name to trade for team 2's."));
  // Neither the team list nor the player list was asked for: the refusal comes first.
  EXPECT_TRUE(platform().choice_requests().empty());
  EXPECT_TRUE(model() == before);
}

TEST_F(RosterDialogsTest, MoveToTeamAsksInASentenceAndSaysWhereThePlayersWent) {
  // After a save the names are blank-filled; no list or line shows the blanks.
  LoadChanged([](EditorModel& changed) { changed.team(5).name = "ELKSTONE    "; });
  const EditorModel before = model();
  // The names are copied as strings before the move, since the message is checked after the
  // players have left these places.
  const std::string second = PlayerData(kTeam, 2).name;
  const std::string third = PlayerData(kTeam, 3).name;
  platform().AnswerChoice(std::vector<int>{3});  // team 5: teams 1, 3, 4, 5, ...
  SelectTwoPlayers();
  ChooseFromContextMenu(table()->viewport(), CellCentre(2, 0), QStringLiteral("&Move to team…"));

  ASSERT_EQ(platform().choice_requests().size(), 1u);
  const ChoiceRequest& asked = platform().choice_requests()[0];
  EXPECT_EQ(asked.prompt, QStringLiteral("Move 2 players of team 2 to &team:"));
  EXPECT_EQ(asked.items[3], QStringLiteral("5 ELKSTONE"));
  const CoreResult<RosterOutcome> expected = MoveToTeam(before, kTeam, {2, 3}, 5);
  ASSERT_TRUE(expected.ok());
  // placed holds the numbers the players get in team 5. Its first entry is paired with the old
  // player 2 and its second with the old player 3.
  ASSERT_EQ(expected->placed.size(), 2u);
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Moved 2 players from team 2 to team 5: now its players %1 %2 and %3 %4")
                .arg(expected->placed[0])
                .arg(QString::fromStdString(second))
                .arg(expected->placed[1])
                .arg(QString::fromStdString(third)));
}

}  // namespace
}  // namespace rinkedit::testing
