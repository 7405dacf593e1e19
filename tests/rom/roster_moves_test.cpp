// Roster operations on the model: each result keeps the league's rules, each
// refusal names the rule and changes nothing.
#include "rom/roster_moves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rom/league_rules.h"
#include "rom/roster_problems.h"

namespace rinkedit {
namespace {

// A roster as one character per slot, slot 1 first: an upper-case letter is a
// named skater of that name, a lower-case one a named goalkeeper, '.' an
// unnamed skater and ':' an unnamed goalkeeper. Slots not given are ':'.
void SetRoster(Team& team, const std::string& roster) {
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const char c = p <= static_cast<int>(roster.size()) ? roster[p - 1] : ':';
    Player& player = team.player(p);
    // Starts from a default player, so no value of an earlier roster stays in the slot.
    player = Player{};
    if (c != '.' && c != ':') player.name = std::string(1, c);
    // Digits fall outside 'a' to 'z' and so count as skaters, which lets kFull name 30 of them.
    const bool goalkeeper = c == ':' || (c >= 'a' && c <= 'z');
    player.stat(kPositionStat) = goalkeeper ? kGoalkeeperCode : 1;
  }
}

// Turns a roster back into SetRoster's notation, so results compare as plain strings. Names here
// are one character long, so position i in the string is slot i + 1. "ABCxy" fills 5 slots and
// leaves the rest as ':', which are trimmed again; an unnamed skater at the end would stop the
// trimming and show up as '.'.
std::string RosterOf(const Team& team) {
  std::string roster;
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const Player& player = team.player(p);
    if (player.name.empty()) {
      roster += IsGoalkeeper(player) ? ':' : '.';
    } else {
      roster += player.name;
    }
  }
  // Trailing unnamed goalkeepers as SetRoster reads them: left out.
  while (!roster.empty() && roster.back() == ':') roster.pop_back();
  return roster;
}

// 26 letters and 4 digits fill slots 1 to 30, x is in slot 31 and y in slot 32, so no slot is
// free.
const std::string kFull = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123xy";  // 30 skaters, 2 goalkeepers

EditorModel League(const std::string& team1, const std::string& team2) {
  EditorModel model;
  SetRoster(model.team(1), team1);
  SetRoster(model.team(2), team2);
  // An empty string makes each slot an unnamed goalkeeper, so the other teams start with no named
  // player and no skater behind a goalkeeper.
  for (int t = 3; t <= layout::kTeamCount; ++t) SetRoster(model.team(t), "");
  return model;
}

using Operation = std::function<CoreResult<RosterOutcome>(const EditorModel&)>;

// An operation gets the model as const and hands back a changed copy in its outcome, so the
// rosters after it are read from the outcome and not from the model passed in.
struct Case {
  const char* what;
  std::string team1;
  std::string team2;
  Operation operation;
  std::string expected1;  // the rosters after, or the refusal's problem below
  std::string expected2;
  // Slots, counted from 1, where the handled players end up: in team 2 after a move or a trade, in
  // team 1 otherwise, and empty after a deletion.
  std::vector<int> placed;
};

TEST(RosterMovesTest, OperationsKeepTheLeagueRules) {
  const Case cases[] = {
      {"insert at the start",
       "ABCxy",
       "",
       [](auto& m) { return InsertPlayer(m, 1, 1); },
       ".ABCxy",
       "",
       {1}},
      {"insert at the end of the named players",
       "ABCxy",
       "",
       [](auto& m) { return InsertPlayer(m, 1, 6); },
       "ABCxy",
       "",
       {6}},
      {"insert before the goalkeeper block gives a skater's slot",
       "ABCxy",
       "",
       [](auto& m) { return InsertPlayer(m, 1, 4); },
       "ABC.xy",
       "",
       {4}},
      {"insert inside the block gives a goalkeeper's slot",
       "ABCxy",
       "",
       [](auto& m) { return InsertPlayer(m, 1, 5); },
       "ABCx:y",
       "",
       {5}},
      {"delete the last named player",
       "ABCxy",
       "",
       [](auto& m) { return DeletePlayers(m, 1, {5}); },
       "ABCx",
       "",
       {}},
      {"delete several, the freed slots are empty goalkeepers",
       "ABCDxy",
       "",
       [](auto& m) {
         // The order of the list does not matter: A and C go, the others close up to "BDxy", and
         // the two slots freed at the end are unnamed goalkeepers that RosterOf trims.
         return DeletePlayers(m, 1, {3, 1});
       },
       "BDxy",
       "",
       {}},
      {"move up",
       "ABCxy",
       "",
       [](auto& m) {
         // B and C move up together and A drops behind them, so the placed slots are 1 and 2.
         return ShiftPlayers(m, 1, {2, 3}, -1);
       },
       "BCAxy",
       "",
       {1, 2}},
      {"move down",
       "ABCxy",
       "",
       [](auto& m) { return ShiftPlayers(m, 1, {1}, 1); },
       "BACxy",
       "",
       {2}},
      {"move up at the start stays",
       "ABCxy",
       "",
       [](auto& m) { return ShiftPlayers(m, 1, {1}, -1); },
       "ABCxy",
       "",
       {1}},
      {"goalkeepers swap within the block",
       "ABCxy",
       "",
       [](auto& m) { return ShiftPlayers(m, 1, {5}, -1); },
       "ABCyx",
       "",
       {4}},
      {"drag two rows to the start",
       "ABCDxy",
       "",
       [](auto& m) {
         // The last argument is the slot the rows are put in front of, counted before they are
         // taken out. Here 1 puts C and D ahead of A; in the next case 4 puts A ahead of D, and
         // since A's old slot closes up, A ends in slot 3.
         return ReorderPlayers(m, 1, {3, 4}, 1);
       },
       "CDABxy",
       "",
       {1, 2}},
      {"drag a row down",
       "ABCDxy",
       "",
       [](auto& m) { return ReorderPlayers(m, 1, {1}, 4); },
       "BCADxy",
       "",
       {3}},
      {"move a skater to another team",
       "ABCxy",
       "DEz",
       [](auto& m) { return MoveToTeam(m, 1, {2}, 2); },
       "ACxy",
       "DEBz",
       {3}},
      {"move a goalkeeper to another team",
       "ABCxy",
       "DEz",
       [](auto& m) { return MoveToTeam(m, 1, {4}, 2); },
       "ABCy",
       "DExz",
       {3}},
      {"move a skater and a goalkeeper to an empty team",
       "ABCxy",
       "",
       [](auto& m) {
         // The list gives y before A, yet A must land first: skaters go ahead of the goalkeeper
         // block in the new team.
         return MoveToTeam(m, 1, {5, 1}, 2);
       },
       "BCx",
       "Ay",
       {1, 2}},
      {"trade between two teams",
       "ABCxy",
       "DEz",
       [](auto& m) {
         // Players change places pair by pair, A with D and B with E, so the rest of both rosters
         // keeps its slots.
         return TradePlayers(m, 1, {1, 2}, 2, {1, 2});
       },
       "DECxy",
       "ABz",
       {1, 2}},
      {"trade a full team's goalkeepers into an empty team",
       kFull,
       "",
       [](auto& m) {
         // Unnamed slots can be traded too: team 1 gets two unnamed goalkeepers in slots 31 and
         // 32, which RosterOf trims, leaving the 30 skaters.
         return TradePlayers(m, 1, {31, 32}, 2, {1, 2});
       },
       kFull.substr(0, 30),
       "xy",
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EditorModel model = League(c.team1, c.team2);
    const CoreResult<RosterOutcome> outcome = c.operation(model);
    ASSERT_TRUE(outcome.ok()) << Describe(outcome.error());
    EXPECT_EQ(RosterOf(outcome->model.team(1)), c.expected1);
    EXPECT_EQ(RosterOf(outcome->model.team(2)), c.expected2);
    EXPECT_EQ(outcome->placed, c.placed);
    // Checks the rule itself on both teams, apart from the expected strings, so a mistaken string
    // in the table cannot hide a broken block.
    for (int t = 1; t <= 2; ++t) EXPECT_TRUE(GoalkeeperBlockIsWhole(outcome->model.team(t)));
  }
}

TEST(RosterMovesTest, AMoveCarriesEveryValueOfThePlayer) {
  EditorModel model = League("ABCxy", "DEz");
  // SetRoster sets just the name and the position, so these two values would expose a move that
  // carries nothing else.
  model.team(1).player(2).stat(7) = 42;
  model.team(1).player(2).stat(15) = 7;
  const CoreResult<RosterOutcome> moved = MoveToTeam(model, 1, {2}, 2);
  ASSERT_TRUE(moved.ok());
  // B lands in slot 3, behind D and E and ahead of z. The original model still holds B in slot 2
  // to compare with.
  EXPECT_EQ(moved->model.team(2).player(3), model.team(1).player(2));
  EXPECT_EQ(moved->model.team(3), model.team(3));
}

TEST(RosterMovesTest, RefusalsNameTheTeamThePlayersAndTheRule) {
  struct Refusal {
    const char* what;
    std::string team1;
    std::string team2;
    Operation operation;
    Problem problem;
    std::string message;  // the message, or its start
  };
  const Refusal refusals[] = {
      {"insert into a full roster", kFull, "", [](auto& m) { return InsertPlayer(m, 1, 3); },
       rom_problem::kRosterFull,
       "team 1 (T1): the roster holds 32 named players, and 1 more would push player 32 y past "
       "slot 32; nothing was changed"},
      {"move into a full team", "AB", kFull,
       [](auto& m) {
         return MoveToTeam(m, 1, {1, 2}, 2);
       },
       rom_problem::kRosterFull,
       "team 2 (T2): the roster holds 32 named players, and 2 more would push players 31 x and "
       "32 y past slot 32; nothing was changed"},
      {"a goalkeeper moved above a skater", "ABCxy", "",
       [](auto& m) { return ShiftPlayers(m, 1, {4}, -1); }, rom_problem::kGoalkeeperBlockBroken,
       "team 1 (T1): player 4 C would come after a goalkeeper, and the goalkeepers end the "
       "roster in one block with player 32; nothing was changed"},
      {"a skater traded for a goalkeeper", "ABCxy", "DEz",
       [](auto& m) { return TradePlayers(m, 1, {1}, 2, {3}); }, rom_problem::kGoalkeeperBlockBroken,
       "team 1 (T1): players 2 B and 3 C would come after a goalkeeper, and the goalkeepers end "
       "the roster in one block with player 32; nothing was changed"},
      {"a named player moved past the roster end", "AB.", "",
       [](auto& m) { return ShiftPlayers(m, 1, {2}, 1); }, rom_problem::kNamedAfterRosterEnd,
       "team 1 (T1): player 3 B would come after player 2, who has no name and ends the roster; "
       "nothing was changed"},
      {"trade between a full and an empty team", kFull, "",
       [](auto& m) { return TradePlayers(m, 1, {1}, 2, {1}); }, rom_problem::kNamedAfterRosterEnd,
       "team 1 (T1): players 2 B, 3 C, 4 D"},
      {"a trade of unequal counts", "ABCxy", "DEz",
       [](auto& m) {
         return TradePlayers(m, 1, {1, 2}, 2, {1});
       },
       rom_problem::kTradeCounts,
       "team 1 (T1) would give 2 players and team 2 (T2) 1: a trade exchanges as many players "
       "as it takes; nothing was changed"},
      {"a move to the same team", "ABCxy", "", [](auto& m) { return MoveToTeam(m, 1, {1}, 1); },
       rom_problem::kMoveToSameTeam,
       "team 1 (T1): the players are already in this team; choose another team"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    EditorModel model = League(r.team1, r.team2);
    model.team(1).name = "T1";
    model.team(2).name = "T2";
    const CoreResult<RosterOutcome> outcome = r.operation(model);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().problem, r.problem);
    // Long lists of players are checked by their start.
    EXPECT_TRUE(Describe(outcome.error()).starts_with(r.message)) << Describe(outcome.error());
  }
}

}  // namespace
}  // namespace rinkedit
