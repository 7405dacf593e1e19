// Part of a values file: only the chosen teams and parts are taken.
#include "values/values_parts.h"

#include <gtest/gtest.h>

#include "rom/picture_problems.h"
#include "tests/support/sample_rom.h"
#include "values/values_problems.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

// The sample with every value of every team changed, and every picture path.
EditorModel Changed(const EditorModel& model) {
  // Works on a copy, so a test can hold the untouched and the changed model side by side.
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
  // Picture paths belong to the model and not to a team, so this one is set outside the loop.
  changed.slot_file(4) = "new.bpeg";
  return changed;
}

TEST(ValuesPartsTest, APartialImportChangesOnlyWhatWasChosen) {
  const EditorModel& current = testing::Sample().model;
  const EditorModel imported = Changed(current);
  ValuesChoice choice;
  // Picks teams 3, 7, 8 and 9; the loop below spells the same set out by hand, so a misread range
  // would fail there.
  choice.teams = *ParseTeamList("3,7-9");
  choice.parts = *ParsePartList("names,roster");
  const EditorModel taken = TakeValues(current, imported, choice);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE(t);
    const bool chosen = t == 3 || (t >= 7 && t <= 9);
    const Team& team = taken.team(t);
    EXPECT_EQ(team.name, (chosen ? imported : current).team(t).name);
    // Compares the whole player, so the new name and the new stat 7 must arrive or stay away
    // together.
    EXPECT_EQ(team.player(1), (chosen ? imported : current).team(t).player(1));
    EXPECT_EQ(team.franchise, current.team(t).franchise);
    EXPECT_EQ(team.skill(2), current.team(t).skill(2));
    EXPECT_EQ(team.colour(kAwayKit, 3), current.team(t).colour(kAwayKit, 3));
    EXPECT_EQ(team.comment(2), current.team(t).comment(2));
  }
  EXPECT_EQ(taken.slot_file(4), current.slot_file(4));
  // With everything chosen the result must equal the imported model, which shows that the values
  // kept above were held back by the choice alone.
  EXPECT_TRUE(TakeValues(current, imported, EveryValue()) == imported);
}

TEST(ValuesPartsTest, ListsAreReadOrRefusedNamingTheItem) {
  const auto teams = ParseTeamList("1,28,5-6");
  ASSERT_TRUE(teams.ok());
  // The list is indexed from 0, so team n sits at n - 1: "5-6" sets entries 4 and 5, and entry 6
  // is team 7, just past the range.
  EXPECT_TRUE((*teams)[0] && (*teams)[27] && (*teams)[4] && (*teams)[5] && !(*teams)[6]);
  // 0 and 29 lie just outside 1 to 28, "3-1" runs backwards, "3," ends in an empty item and "-2"
  // has no start.
  for (const char* bad : {"0", "29", "3-1", "a", "3,", "-2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseTeamList(bad).ok());
  }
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

// A part asked for that the file has no section for is named, with the section.
TEST(ValuesPartsTest, NamesThePartsTheFileGivesNothingOf) {
  std::string text = ExportValues(testing::Sample().model);
  // Cuts from one header up to the next, which relies on the export writing these sections next to
  // each other in this order. The second cut searches again because the first one moved every
  // later position.
  text.erase(text.find("[Team names]"), text.find("[Franchise names]") - text.find("[Team names]"));
  text.erase(text.find("[BPEG]"), text.find("[Team comments]") - text.find("[BPEG]"));
  const ImportResult imported = ImportValues(text, testing::Sample().model, "");
  ASSERT_TRUE(imported) << Describe(imported.error());
  EXPECT_EQ(imported->sections,
            (std::vector<std::string_view>{"[Franchise names]", "[Team skills]", "[Team colours]",
                                           "[Player stats]", "[Team comments]"}));
  ValuesChoice choice = EveryValue();
  // The parts are asked for as roster, pictures, names, yet the answers below put names before
  // pictures. The roster is not reported, since [Player stats] is still in the text.
  choice.parts = *ParsePartList("roster,pictures,names");
  const std::vector<CoreError> missing = PartsNotInFile(choice, imported->sections);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(Describe(missing[0]),
            "the part \"names\" is asked for, and the values file has no [Team names] section: it "
            "gives nothing of that part, and the ROM keeps its values");
  EXPECT_EQ(missing[1].where.section, "[BPEG]");
  EXPECT_TRUE(PartsNotInFile(EveryValue(), ImportValues(ExportValues(testing::Sample().model),
                                                        testing::Sample().model, "")
                                               ->sections)
                  .empty());
}

TEST(ValuesPartsTest, AChoiceIsSaidAsTheTeamsAndTheirParts) {
  // A run of four teams is said as "1 to 4", while the two neighbours 8 and 9 are listed singly.
  // Picture paths belong to no team, so they follow a semicolon, and when they are the only part
  // the teams are not mentioned.
  const struct {
    const char* teams;
    const char* parts;
    const char* said;
  } cases[] = {
      {"3,7", "names,roster", "teams 3 and 7: names, roster"},
      {"5", "skills,pictures", "team 5: skills; picture paths"},
      {"1-4,9,12", "colours", "teams 1 to 4, 9 and 12: colours"},
      {"8-9,28", "franchise,comments", "teams 8, 9 and 28: franchise, comments"},
      {"1-28", "comments", "every team: comments"},
      {"3", "pictures", "picture paths"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    ValuesChoice choice;
    choice.teams = *ParseTeamList(c.teams);
    choice.parts = *ParsePartList(c.parts);
    EXPECT_EQ(DescribeValuesChoice(choice), c.said);
  }
}

TEST(ValuesPartsTest, OnlyTheNotesOfValuesTakenAreKept) {
  ImportedValues imported;
  for (const int team : {3, 4}) {
    imported.players_left_out.push_back(
        {.problem = values_problem::kPlayersLeftOut, .where = {.team = team}});
  }
  imported.cleared_pictures.push_back(
      {.slot = 5, .path = "a.bpeg", .problem = {.problem = rom_problem::kPictureMissing}});
  ValuesChoice choice;
  choice.teams = *ParseTeamList("4");
  choice.parts = *ParsePartList("names");
  // KeepNotesTaken edits its argument, so the first check uses a copy and leaves all the notes for
  // the second.
  ImportedValues names_only = imported;
  KeepNotesTaken(names_only, choice);
  // Team 4 is chosen, but its note is about the roster, which is not, so it goes as well.
  EXPECT_TRUE(names_only.players_left_out.empty());
  EXPECT_TRUE(names_only.cleared_pictures.empty());

  choice.parts = *ParsePartList("roster,pictures");
  KeepNotesTaken(imported, choice);
  ASSERT_EQ(imported.players_left_out.size(), 1u);
  // The choice still holds only team 4, so the note for team 3 is dropped.
  EXPECT_EQ(imported.players_left_out[0].where.team, 4);
  // The note for slot 5 stays whatever teams are chosen: the pictures part alone decides.
  EXPECT_EQ(imported.cleared_pictures.size(), 1u);
}

}  // namespace
}  // namespace rinkedit
