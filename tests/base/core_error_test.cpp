/*
 * Checks the sentences Describe makes from a CoreError. One test sweeps the problems for form
 * alone, the other compares whole sentences where the number of things changes the wording.
 */
#include "base/core_error.h"

#include <gtest/gtest.h>

#include <string>

namespace rinkedit {
namespace {

// Every problem has its sentence: one line, every placeholder known.
TEST(CoreError, EveryProblemIsWordedOnOneLine) {
  // The sweep ends at this enumerator, so a problem added after it is covered only once the bound
  // moves.
  for (int i = 0; i <= static_cast<int>(CoreProblem::kPlayersAfterUnnamed); ++i) {
    // One error serves every problem; the fields not named here keep their defaults.
    const CoreError error{.problem = static_cast<CoreProblem>(i),
                          .where = {.team = 3, .team_name = "X", .field = 8, .line = 4},
                          .text = "t",
                          .left_out = {{5, "A"}}};
    const std::string text = Describe(error);
    SCOPED_TRACE("problem " + std::to_string(i) + ": " + text);
    EXPECT_FALSE(text.empty());
    // A brace in the result would be a placeholder left unfilled.
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  }
}

// Counts and ranges read as a user would write them.
TEST(CoreError, CountsAndRangesAgreeInNumber) {
  // Each case sits at an edge of the wording: first and last both 4 give "player 4", while 4 and 5
  // give "players 4 to 5"; 11 bytes found against 10 expected give "1 byte over", and 33 players
  // against 32 leave out 1.
  const struct {
    CoreError error;
    std::string text;
  } cases[] = {
      {{.problem = CoreProblem::kRomRosterGap,
        .where = {.team = 2, .team_name = "B", .player = 3},
        .first = 4,
        .last = 4},
       "team 2: B's player 3 has no name; a save ends the roster there and leaves out player 4"},
      {{.problem = CoreProblem::kRomRosterGap,
        .where = {.team = 2, .team_name = "B", .player = 3},
        .first = 4,
        .last = 5},
       "team 2: B's player 3 has no name; a save ends the roster there and leaves out players 4 "
       "to 5"},
      {{.problem = CoreProblem::kPictureOverRoom,
        .where = {.slot = 5, .slot_label = "L", .file = "p.bpg"},
        .expected = 10,
        .found = 11},
       "slot 5 (L): p.bpg is 11 bytes, 1 byte over the 10 bytes the slot can take"},
      {{.problem = CoreProblem::kFieldPastEnd,
        .where = {.team = 1, .field = 8, .at = 4194303},
        .size = 1},
       "team 1: skills at 4194303 (1 byte) runs past the end of the image"},
      {{.problem = CoreProblem::kTeamEntryBelowBase,
        .where = {.team = 5},
        .expected = 0x800000,
        .found = 0x7FFFFC},
       "team 5: the team table entry 0x7FFFFC is below 0x800000"},
      {{.problem = CoreProblem::kTooManyPlayers,
        .where = {.team = 1, .team_name = "A"},
        .expected = 32,
        .found = 33,
        .left_out = {{33, "Z"}}},
       "team 1 (A): the values file lists 33 players, and a roster holds at most 32; the import "
       "leaves out 1 player: 33 Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(c.error), c.text);
}

}  // namespace
}  // namespace rinkedit
