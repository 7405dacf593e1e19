#include "values/problem_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "values/values_problems.h"

namespace rinkedit {
namespace {

// values/'s problems in its own words: the value of the file, an export's
// owner of a text, the players an import leaves out.
TEST(ValuesProblemParts, SentencesInTheValuesFilesWords) {
  const struct {
    CoreError error;
    std::string text;
  } cases[] = {
      {{.problem = values_problem::kNotAColour,
        .where = {.team = 2, .line = 7, .item = ValuesItem::kEndColour, .number = 3, .kit = 1},
        .text = "GG"},
       "line 7: the end colour of section 3 of the away kit of team 2 must be six hexadecimal "
       "digits (blue, green, red), found \"GG\""},
      {{.problem = values_problem::kCommaInText,
        .where = {.team = 3, .team_name = "C", .player = 5, .item = ValuesItem::kPlayerName},
        .text = "A,B"},
       "the name of player 5 of team 3 (C) \"A,B\" holds a comma, which ends a value in the "
       "values file: on import its rest would be read as the next player's first stat"},
      // Past 32 every listed player is left out; after an unnamed one, the named ones.
      {{.problem = values_problem::kTooManyPlayers,
        .where = {.team = 1, .team_name = "A"},
        .expected = 32,
        .found = 34,
        .left_out = {{33, "Z"}, {34, ""}}},
       "team 1 (A): the values file lists 34 players, and a roster holds at most 32; the import "
       "leaves out 2 players: 33 Z, 34 "},
      {{.problem = values_problem::kPlayersLeftOut,
        .where = {.team = 1, .team_name = "A", .player = 3},
        .left_out = {{4, "Y"}}},
       "team 1 (A): the values file gives player 3 no name; a save ends the roster there and "
       "leaves out 1 named player: 4 Y"},
      {{.problem = values_problem::kPlayersAfterUnnamed,
        .where = {.team = 1, .team_name = "A", .player = 3},
        .left_out = {{4, "Y"}, {6, "X"}}},
       "team 1 (A): player 3 has no name, so the values file ends the team's list there; the "
       "names of players 4, 6 after it would be lost"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(c.error), c.text);
}

}  // namespace
}  // namespace rinkedit
