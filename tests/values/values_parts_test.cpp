// Part of a values file: only the chosen teams and parts are taken.
#include "values/values_parts.h"

#include <gtest/gtest.h>

#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

// The sample with every value of every team changed, and every picture path.
EditorModel Changed(const EditorModel& model) {
  // The values set below must differ from the sample's, or the tests could not tell a value that
  // was taken from one that was kept.
  EditorModel changed = model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = changed.team(t);
    team.name = "NEW" + std::to_string(t);
    team.franchise = "Franchise";
    team.skill(2) = 40;
    team.colour(kAwayKit, 3) = Rgb{0x123456};
    team.comment(2) = "NEW COMMENT";
    team.player(1).name = "NEW PLAYER";
    team.player(1).stat(7) = 3;
  }
  changed.slot_file(4) = "new.bpeg";
  return changed;
}

TEST(ValuesPartsTest, APartialImportChangesOnlyWhatWasChosen) {
  const EditorModel& current = testing::Sample().model;
  const EditorModel imported = Changed(current);
  ValuesChoice choice;
  // Ranges include both ends, so this chooses teams 3, 7, 8 and 9.
  choice.teams = *ParseTeamList("3,7-9");
  choice.parts = *ParsePartList("names,roster");
  const EditorModel taken = TakeValues(current, imported, choice);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE(t);
    const bool chosen = t == 3 || (t >= 7 && t <= 9);
    const Team& team = taken.team(t);
    EXPECT_EQ(team.name, (chosen ? imported : current).team(t).name);
    // Whole players are compared: the roster part brings the name and the stats together, while
    // "names" above is the team's own name.
    EXPECT_EQ(team.player(1), (chosen ? imported : current).team(t).player(1));
    // The parts left out stay current in the chosen teams as well.
    EXPECT_EQ(team.franchise, current.team(t).franchise);
    EXPECT_EQ(team.skill(2), current.team(t).skill(2));
    EXPECT_EQ(team.colour(kAwayKit, 3), current.team(t).colour(kAwayKit, 3));
    EXPECT_EQ(team.comment(2), current.team(t).comment(2));
  }
  // Picture paths belong to no team, so only the pictures part could have brought this one in.
  EXPECT_EQ(taken.slot_file(4), current.slot_file(4));
  // Choosing everything must give the import itself, picture paths included.
  EXPECT_TRUE(TakeValues(current, imported, EveryValue()) == imported);
}

TEST(ValuesPartsTest, ListsAreReadOrRefusedNamingTheItem) {
  const auto teams = ParseTeamList("1,28,5-6");
  ASSERT_TRUE(teams.ok());
  // The result holds one flag per team, counted from 0: team 28 is at 27, and index 6 is team 7,
  // just past the range 5-6.
  EXPECT_TRUE((*teams)[0] && (*teams)[27] && (*teams)[4] && (*teams)[5] && !(*teams)[6]);
  // Out of range at either end, a range running backwards, no number, an empty last item, and a
  // range without a start.
  for (const char* bad : {"0", "29", "3-1", "a", "3,", "-2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseTeamList(bad).ok());
  }
  // The good item 3 does not save the list, and the message quotes the bad item as well as the
  // whole list.
  const auto refused = ParseTeamList("3,7-99");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(Describe(refused.error()),
            "\"7-99\" in the team list \"3,7-99\" is not a team number from 1 to 28 or a range "
            "of them (3,7-9)");
  const auto part = ParsePartList("names,kits");
  ASSERT_FALSE(part.ok());
  EXPECT_EQ(Describe(part.error()),
            "\"kits\" is not a part of a team's values (those are names, franchise, skills, "
            "colours, comments, roster, pictures)");
}

}  // namespace
}  // namespace rinkedit
