#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/file_io.h"
#include "tests/support/temp_folder.h"
#include "tests/values/values_fixture.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

using testing_values::FixtureModel;
using testing_values::IndexOf;
using testing_values::Lines;

TEST(ExportValues, HeaderSectionsAndFirstValues) {
  const std::vector<std::string> lines = Lines(ExportValues(FixtureModel()));
  const std::vector<std::string> head(lines.begin(), lines.begin() + 11);
  const std::vector<std::string> expected = {
      "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane",
      ";Do NOT edit or remove the above line!",
      ";General comments:",
      ";- Empty lines and lines starting with ; are omitted",
      ";- You can move around sections (for example \"team name\" and \"franchise name\"), but "
      "you cannot add or remove extra items. For example \" team name \" must be followed by 28 "
      "lines, each with one team name.",
      ";- Team colours have the following format: For each team, home and away, start and end "
      "gradients for each of the 4 sections (see the editor for more info). Hex format for all.",
      ";- If you delete sections, the editor won't mind and will use the loaded ROM's default "
      "values!",
      "",
      "[Team names]",
      "TEAM1",
      "TEAM2",
  };
  EXPECT_EQ(head, expected);
  // Lines 1 to 325 have fixed places; the sections after [Player stats] follow it.
  EXPECT_EQ(lines[37], "");
  EXPECT_EQ(lines[38], "[Franchise names]");
  EXPECT_EQ(lines[39], "Franchise 1");
  EXPECT_EQ(lines[68], "[Team skills]");
  EXPECT_EQ(lines[69], "3,4,5,6,7");  // skills 2 to 6 of team 1
  EXPECT_EQ(lines[98], "[Team colours]");
  EXPECT_EQ(lines[99], "010314,010758");  // team 1, home, section 1: start, end
  EXPECT_EQ(lines[323], "");
  EXPECT_EQ(lines[324], "[Player stats]");
  EXPECT_EQ(lines[325], "Team 1");
  EXPECT_EQ(lines[326], "11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,PLAYER 1-1");
  EXPECT_EQ(lines.back(), "");
}

TEST(ExportValues, PlayerBlocksEndAtTheFirstUnnamedPlayer) {
  EditorModel model = FixtureModel();
  model.team(2).player(6).name.clear();  // team 2 has 3 players; 7 named after a gap
  model.team(2).player(7).name = "AFTER GAP";
  model.team(4).player(1).name.clear();  // team 4's line directly followed by team 5's
  const std::vector<std::string> lines = Lines(ExportValues(model));

  const int team1 = IndexOf(lines, "Team 1");
  EXPECT_EQ(IndexOf(lines, "Team 2") - team1, 33);  // 32 players, never a 33rd
  EXPECT_EQ(IndexOf(lines, "Team 3") - IndexOf(lines, "Team 2"), 4);
  EXPECT_EQ(IndexOf(lines, "Team 5") - IndexOf(lines, "Team 4"), 1);
  EXPECT_EQ(IndexOf(lines, "AFTER GAP"), -1);
  EXPECT_EQ(IndexOf(lines, "Team 4") - IndexOf(lines, "Team 3"), 1);  // team 3 has none
}

TEST(ExportValues, BpegSectionHoldsSlotsZeroToNinety) {
  EditorModel model = FixtureModel();
  model.slot_file(0) = "/pics/zero.bpeg";
  model.slot_file(90) = "/pics/coach28.bpeg";
  const std::vector<std::string> lines = Lines(ExportValues(model));
  const int header = IndexOf(lines, "[BPEG]");
  ASSERT_GT(header, 0);
  EXPECT_EQ(lines[header - 1], "");
  EXPECT_EQ(lines[header + 1], "/pics/zero.bpeg");
  EXPECT_EQ(lines[header + 2], "");  // slot 1: no file chosen
  EXPECT_EQ(lines[header + 91], "/pics/coach28.bpeg");
  EXPECT_EQ(lines[header + 92], "");
  EXPECT_EQ(lines[header + 93], "[Team comments]");
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(header + 94 + 112 + 1));
}

TEST(ExportValues, TextsAsHeldSaveForLineBreaks) {
  EditorModel model = FixtureModel();
  model.team(1).comment(1) = std::string(40, 'x');
  model.team(1).comment(2) = "short one";
  model.team(1).comment(3) = std::string("ENDS\0\r\nXY", 9);  // bytes after the NUL
  model.team(1).name = "two\nlines\r";
  model.team(2).franchise = " spaced, with comma ";
  model.team(1).colour(kHomeKit, 1) = MakeRgb(255, 0, 0);
  model.team(1).colour(kHomeKit, 5) = 0x000000;
  const std::vector<std::string> lines = Lines(ExportValues(model));

  const int comments = IndexOf(lines, "[Team comments]");
  EXPECT_EQ(lines[comments + 1], std::string(29, 'x'));
  EXPECT_EQ(lines[comments + 2], "short one");
  EXPECT_EQ(lines[comments + 3], "ENDS");  // as the game shows it
  EXPECT_EQ(lines[9], "two lines ");
  EXPECT_EQ(lines[40], " spaced, with comma ");
  EXPECT_EQ(lines[99], "0000FF,000000");  // pure red: blue, green, red
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(SaveValues, WritesTheWholeFileAndReplacesAnEarlierOne) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder.path() / "values.txt";
  EditorModel first = FixtureModel();
  first.team(1).name = "FIRST";
  ASSERT_TRUE(SaveValues(path, first));
  const EditorModel second = FixtureModel();
  ASSERT_TRUE(SaveValues(path, second));
  EXPECT_EQ(Slurp(path), ExportValues(second));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SaveValues, FailureSaysWhyAndLeavesNoFile) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder.path() / "missing" / "values.txt";
  const Status saved = SaveValues(path, FixtureModel());
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().message.find(path.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace rinkedit
