/*
 * Checks the sentences that Describe makes of CoreError values for rosters, team fields, the team
 * table, picture slots and the FreeArea. Each row of one table pairs an error, built by hand
 * without a ROM, with its full text, and a single loop compares them. Wording, number format and
 * punctuation are therefore all pinned, and a changed sentence needs its row changed too.
 */
#include "rom/problem_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "rom/loader_problems.h"
#include "rom/picture_problems.h"
#include "rom/writer_problems.h"

namespace rinkedit {
namespace {

// rom/'s problems in its own words: the TeamRecord fields, the image's
// addresses, a picture's owner, the largest items of a full FreeArea.
TEST(RomProblemParts, SentencesInTheRomsWords) {
  // A row sets just the members its sentence uses, in the order CoreError declares them, as
  // designated initialisers require; the rest keep their defaults. What is set shapes the text: a
  // team without a name reads "team 1", one with a name "team 3 (C)". An overlapped field of the
  // same team is called "its", while one of another team carries that team's number and name.
  const struct {
    CoreError error;
    std::string text;
  } cases[] = {
      {{.problem = rom_problem::kRomRosterGap,
        .where = {.team = 2, .team_name = "B", .player = 3},
        .first = 4,
        .last = 5},
       "team 2: B's player 3 has no name; a save ends the roster there and leaves out players 4 "
       "to 5"},
      {{.problem = rom_problem::kFieldPastEnd,
        .where = {.team = 1, .field = 8, .at = 4194303},
        .size = 1},
       "team 1: skills at 4194303 (1 byte) runs past the end of the image"},
      {{.problem = rom_problem::kTeamEntryBelowBase,
        .where = {.team = 5},
        .expected = 0x800000,
        .found = 0x7FFFFC},
       "team 5: the team table entry 0x7FFFFC is below 0x800000"},
      {{.problem = rom_problem::kFieldAddressOutside, .where = {.team = 5, .field = 7}, .found = 1},
       "team 5: roster address 0x000001 is outside the image (0x800000 to 0xBFFFFF)"},
      {{.problem = rom_problem::kFieldOverField,
        .where = {.team = 3, .team_name = "C", .field = 3, .at = 9},
        .other = {.team = 3, .field = 4, .at = 7}},
       "team 3 (C): the home colours at 9 overlap its away colours at 7"},
      {{.problem = rom_problem::kFieldOverField,
        .where = {.team = 3, .team_name = "C", .field = 9, .at = 9},
        .other = {.team = 4, .team_name = "D", .field = 6, .at = 7}},
       "team 3 (C): the comments at 9 overlap team 4 (D)'s unused field at 7"},
      {{.problem = rom_problem::kPictureOverRoom,
        .where = {.slot = 5, .slot_label = "L", .file = "p.bpg"},
        .expected = 10,
        .found = 11},
       "slot 5 (L): p.bpg is 11 bytes, 1 byte over the 10 bytes the slot can take"},
      {{.problem = rom_problem::kPictureNoMagic,
        .where = {.team = 3, .team_name = "C", .slot = 17, .slot_label = "L", .file = "p.bpg"}},
       "team 3 (C)'s logo, slot 17 (L): p.bpg does not begin with \"BPEG\""},
      {{.problem = rom_problem::kPictureNoMagic, .where = {.file = "p.bpg"}},
       "p.bpg does not begin with \"BPEG\""},
      {{.problem = rom_problem::kFreeAreaFullWithLogos,
        .expected = 100,
        .found = 2,
        .size = 90,
        .moved = 12,
        .other = {.team = 27},
        .largest = {{{{{.team = 1, .team_name = "A"}, 50}},
                     {{{.team = 2, .team_name = "B"}, 40}},
                     {{{.team = 27, .team_name = "Z", .file = "z.bpg"}, 7},
                      {{.team = 28, .team_name = "Y"}, 5}}}}},
       "the FreeArea is 2 bytes over: franchise names and rosters take 90 bytes, the logos of "
       "teams 27 to 28 that do not fit the LogoArea 12 bytes, of 100 bytes available. The "
       "largest franchise names: team 1 (A) 50 bytes; rosters: team 2 (B) 40 bytes; logos: team "
       "27 (Z)'s z.bpg 7 bytes, team 28 (Y)'s logo 5 bytes"},
  };
  // The figures in a row have to agree with each other: 11 bytes found where 10 fit read as "1
  // byte over", in the singular, and 90 plus 12 bytes in a FreeArea of 100 are the 2 bytes over.
  for (const auto& c : cases) EXPECT_EQ(Describe(c.error), c.text);
}

}  // namespace
}  // namespace rinkedit
