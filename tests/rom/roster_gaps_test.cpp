// Roster gaps: named players after the first unnamed one, which a save leaves out.
#include "rom/roster_gaps.h"

#include <gtest/gtest.h>

namespace rinkedit {
namespace {

// Checks how FindRosterGap reports one team's first unnamed slot together with the named players
// behind it, and how FindRosterGaps lists such results for the whole model. The cases name players
// on team 5 of a fresh model, so the whole-model list must hold that one gap or nothing. The last
// test looks a gap up again and passes it to DescribeRosterGap, whose sentence is compared word
// for word.
TEST(RosterGapsTest, ANamedPlayerAfterTheFirstUnnamedOneIsAGap) {
  struct Case {
    std::string roster;  // player p is named when character p - 1 is 'x'
    int unnamed;         // 0: no gap
    std::vector<int> left_out;
  };
  const Case cases[] = {
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0, {}},
      {"xxxx", 0, {}},
      {"", 0, {}},
      {"xx.x", 3, {4}},
      {".x", 1, {2}},
      {"x.x.x", 2, {3, 5}},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx.x", 31, {32}},
  };
  for (const Case& c : cases) {
    EditorModel model;
    for (std::size_t i = 0; i < c.roster.size(); ++i) {
      // Index i is player i + 1: "xx.x" names players 1, 2 and 4, so the gap is {5, 3, {4}}.
      if (c.roster[i] == 'x') model.team(5).player(static_cast<int>(i) + 1).name.assign(1, 'P');
    }
    const std::optional<RosterGap> gap = FindRosterGap(model, 5);
    if (c.unnamed == 0) {
      EXPECT_FALSE(gap) << c.roster;
      EXPECT_TRUE(FindRosterGaps(model).empty()) << c.roster;
      continue;
    }
    // Stops the test on an empty optional, which the next lines dereference.
    ASSERT_TRUE(gap) << c.roster;
    EXPECT_EQ(*gap, (RosterGap{5, c.unnamed, c.left_out})) << c.roster;
    EXPECT_EQ(FindRosterGaps(model), std::vector<RosterGap>{*gap}) << c.roster;
  }
}

TEST(RosterGapsTest, TheDescriptionNamesTheTeamAndThePlayersLeftOut) {
  EditorModel model;
  Team& team = model.team(12);
  team.name = "HARBOUR";
  team.player(1).name = "A. ALM";
  team.player(3).name = "C. BERG";
  team.player(5).name = "E. DAHL";
  EXPECT_EQ(DescribeRosterGap(model, *FindRosterGap(model, 12)),
            "team 12: HARBOUR's player 2 has no name; a save ends the roster there and leaves "
            "out 2 named players: 3 C. BERG, 5 E. DAHL");
}

}  // namespace
}  // namespace rinkedit
