// Reverting changes of a league diff: each change goes back alone and leaves
// the others, however the roster operations before and after it moved the
// players; all of them give back the league as loaded.
#include "rom/league_revert.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rom/league_diff.h"
#include "rom/league_rules.h"
#include "rom/roster_moves.h"
#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

// Takes the outcome by value so the edited model can be moved out of it. A refused operation
// throws, which GoogleTest reports as a failure of the running test, so no case goes on with a
// model that was never made.
EditorModel Operated(CoreResult<RosterOutcome> done) {
  if (!done) throw std::runtime_error(Describe(done.error()));
  return std::move(done).value().model;
}

// Every edit starts from the untouched loaded league, so DiffModels of the two lists the whole of
// what was done to it, and each revert is judged by diffing its result against the same league
// again.
TEST(LeagueRevert, EachChangeGoesBackAloneAndAllGiveTheLoadedLeague) {
  const EditorModel& loaded = testing::Sample().model;
  const struct {
    const char* name;
    std::function<EditorModel()> edit;
  } cases[] = {
      {"slot inserted and named, a later player's stat changed",
       [&] {
         EditorModel m = Operated(InsertPlayer(loaded, 4, 3));
         m.team(4).player(3).name = "J. DOE";
         m.team(4).player(10).stat(7) = 99;
         return m;
       }},
      {"deleted, inserted, renamed, a value of the team",
       [&] {
         // The delete is the inner call and runs first, so the insert works on the roster the
         // delete left.
         EditorModel m = Operated(InsertPlayer(Operated(DeletePlayers(loaded, 4, {3})), 4, 10));
         m.team(4).player(14).name = "J. SMYTH";
         m.team(4).name = "RENAMED";
         return m;
       }},
      {"moved to another team, one with a stat changed",
       [&] {
         EditorModel m = Operated(MoveToTeam(loaded, 4, {2, 5}, 6));
         m.team(4).player(1).stat(2) = 7;
         return m;
       }},
      {"moved within the team, emptied in place, named in place",
       [&] {
         EditorModel m = Operated(ShiftPlayers(loaded, 5, {3}, +1));
         // Only the name goes; the player's stats stay as they were.
         m.team(5).player(7).name.clear();
         m.team(3).player(1).name = "NEW ONE";
         return m;
       }},
      {"traded",
       [&] {
         return Operated(TradePlayers(loaded, 7, {1, 2}, 8, {4, 5}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorModel edited = c.edit();
    const std::vector<LeagueChange> changes = DiffModels(loaded, edited);
    // With a single change there would be no others left for a lone revert to disturb.
    ASSERT_GE(changes.size(), 2u);
    for (const LeagueChange& change : changes) {
      SCOPED_TRACE(DescribeChange(change));
      const CoreResult<EditorModel> one = RevertedLeague(loaded, edited, {change});
      ASSERT_TRUE(one) << Describe(one.error());
      const std::vector<LeagueChange> left = DiffModels(loaded, *one);
      // Of three changes, reverting one must leave two: fewer means another change went back with
      // it, more means the revert itself altered something.
      EXPECT_EQ(left.size(), changes.size() - 1);
    }
    const CoreResult<EditorModel> all = RevertedLeague(loaded, edited, changes);
    ASSERT_TRUE(all) << Describe(all.error());
    EXPECT_TRUE(DiffModels(loaded, *all).empty());
  }
}

// A deleted player coming back into a roster filled up since is refused, as
// an insert into a full roster is.
TEST(LeagueRevert, APlayerComingBackIntoAFullRosterIsRefused) {
  const EditorModel& loaded = testing::Sample().model;
  EditorModel edited = Operated(DeletePlayers(loaded, 1, {3}));  // team 1 holds 32
  // The delete freed place 32, and naming a player there fills the roster to 32 again.
  edited.team(1).player(32).name = "LATECOMER";
  edited.team(1).player(32).stat(kPositionStat) = kGoalkeeperCode;
  const std::vector<LeagueChange> changes = DiffModels(loaded, edited);
  ASSERT_EQ(changes.size(), 2u);
  // The first change is the deletion of player 3 and the second the newcomer, so this asks for
  // player 3 back while place 32 is still taken.
  const CoreResult<EditorModel> refused = RevertedLeague(loaded, edited, {changes[0]});
  ASSERT_FALSE(refused);
  EXPECT_NE(Describe(refused.error()).find("LATECOMER"), std::string::npos)
      << Describe(refused.error());
}

}  // namespace
}  // namespace rinkedit
