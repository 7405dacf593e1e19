#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "tests/support/temp_folder.h"
#include "tests/values/values_fixture.h"
#include "values/values_problems.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

using testing_values::FixtureModel;
using testing_values::IndexOf;
using testing_values::Join;
using testing_values::Lines;

// Takes every picture path: these tests are about the text, not the files.
std::optional<CoreError> AcceptAll(int, const EditorModel&, const std::filesystem::path&) {
  return std::nullopt;
}

ImportResult Import(std::string_view text, const EditorModel& base) {
  return ImportValues(text, base, {}, AcceptAll);
}

// The model that importing `text` into `base` gives; fails the test on a refusal.
EditorModel Imported(std::string_view text, const EditorModel& base) {
  ImportResult result = Import(text, base);
  if (!result) {
    ADD_FAILURE() << Describe(result.error());
    return base;
  }
  return std::move(result).value().model;
}

// The lines of section `header` up to the empty line after it, header included.
std::vector<std::string> CutSection(std::vector<std::string>& lines, std::string_view header) {
  const auto begin = lines.begin() + IndexOf(lines, header);
  const auto end = std::find(begin, lines.end(), "") + 1;
  std::vector<std::string> section(begin, end);
  lines.erase(begin, end);
  return section;
}

TEST(ImportValues, RoundTripCarriesEveryValue) {
  EditorModel model = FixtureModel();
  // An empty last value of a section is read as a value, not taken for the
  // empty line that ends the section.
  model.team(28).name.clear();
  model.team(28).comment(4).clear();
  const std::string text = ExportValues(model);
  // Into the model itself: nothing changes.
  EXPECT_EQ(Imported(text, model), model);
  // Into an empty model: every carried value arrives, so the export is the same.
  EXPECT_EQ(ExportValues(Imported(text, EditorModel())), text);
}

TEST(ImportValues, RoundTripExceptions) {
  EditorModel model = FixtureModel();
  model.team(1).comment(1) = "Score: 5#2 %";                // characters outside the filter
  model.team(1).comment(2) = std::string("OK\0\x01zz", 6);  // the game shows "OK"
  model.team(1).comment(3) = std::string(40, 'c');          // over 29 characters
  const EditorModel back = Imported(ExportValues(model), FixtureModel());

  EXPECT_EQ(back.team(1).comment(1), "Score  5 2  ");
  EXPECT_EQ(back.team(1).comment(2), "OK");
  EXPECT_EQ(back.team(1).comment(3), std::string(29, 'c'));

  // A comma splits a name: every later name moves one team on, and the last,
  // after the section's 28, is skipped with a warning naming its line.
  model.team(2).name = "NEW,YORK";
  const ImportResult split = Import(ExportValues(model), FixtureModel());
  ASSERT_TRUE(split) << Describe(split.error());
  EXPECT_EQ(split.value().model.team(2).name, "NEW");
  EXPECT_EQ(split.value().model.team(3).name, "YORK");
  ASSERT_EQ(split.value().text_skipped.size(), 1u);
  EXPECT_EQ(Describe(split.value().text_skipped[0]),
            "line 37: text after the 28 names of [Team names] is skipped; if a line was added "
            "inside the section, every later name moved one team on");
}

// The fixed sections and their number of lines in an export.
constexpr std::pair<std::string_view, int> kFixedSections[] = {
    {"[Team names]", 28}, {"[Franchise names]", 28}, {"[Team skills]", 28}, {"[Team colours]", 224},
    {"[BPEG]", 91},       {"[Team comments]", 112},
};

struct SkippedCase {
  const char* name;
  void (*edit)(std::vector<std::string>& lines);
  std::vector<std::string> warnings;  // a piece of each, in order
  std::string_view tail = {};         // bytes after the last line's end
  bool last_line_ended = true;        // false: the tail follows the last line directly
};

// The lines cut into the block before the first section and one block per
// section, from its header up to the next.
std::vector<std::vector<std::string>> Blocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> blocks(1);
  for (const std::string& line : lines) {
    if (line.starts_with("[")) blocks.emplace_back();
    blocks.back().push_back(line);
  }
  return blocks;
}

const SkippedCase kSkipped[] = {
    {"an empty line and a note after every section's values",
     [](auto& lines) {
       for (const auto& [header, count] : kFixedSections) {
         const auto at = lines.begin() + IndexOf(lines, header) + count + 1;
         lines.insert(lines.insert(at, ";after the values") + 2, "");
       }
     },
     {}},
    {"the sections reversed",
     [](auto& lines) {
       const std::vector<std::vector<std::string>> blocks = Blocks(lines);
       lines = blocks.front();
       for (auto block = blocks.rbegin(); block + 1 != blocks.rend(); ++block) {
         lines.insert(lines.end(), block->begin(), block->end());
       }
     },
     {}},
    {"a Ctrl-Z after the last line end", [](auto&) {}, {}, "\x1A"},
    {"Ctrl-Zs right after the last value",
     [](auto& lines) { lines.pop_back(); },
     {},
     "\x1A\x1A",
     false},
    {"a line of notes after every section's values",
     [](auto& lines) {
       for (const auto& [header, count] : kFixedSections) {
         lines.insert(lines.begin() + IndexOf(lines, header) + count + 1, "my notes");
       }
     },
     {"line 38: text after the 28 names of [Team names] is skipped; if a line was added inside "
      "the section, every later name moved one team on",
      "line 69: text after the 28 names of [Franchise names] is skipped",
      "text after the 140 skills of [Team skills] is skipped; if a line was added inside the "
      "section, every later skill moved one team on",
      "text after the 448 colours of [Team colours] is skipped; if a line was added inside the "
      "section, every later colour moved one kit section on",
      "text after the 91 paths of [BPEG] is skipped; if a line was added inside the section, "
      "every later path moved one slot on",
      "text after the 112 comment lines of [Team comments] is skipped; if a line was added "
      "inside the section, every later comment moved one line on"}},
    {"a name added inside the section",
     [](auto& lines) { lines.insert(lines.begin() + IndexOf(lines, "[Team names]") + 11, "X"); },
     {"line 38: text after the 28 names of [Team names] is skipped"}},
    {"the last comment line replaced by one more",
     [](auto& lines) { lines.back() = "ONE MORE"; },
     {"text after the 112 comment lines of [Team comments] is skipped"}},
};

void PrintTo(const SkippedCase& c, std::ostream* os) {
  *os << c.name;
}

class SkippedText : public ::testing::TestWithParam<SkippedCase> {};

// What follows a section's values is skipped: silently when it is empty lines,
// notes or a DOS end-of-file mark, with a warning naming the first line of any
// other text. The values themselves are read as they stand.
TEST_P(SkippedText, IsReadWithAWarningForEachSectionFollowedByText) {
  const EditorModel base = FixtureModel();
  std::vector<std::string> lines = Lines(ExportValues(base));
  GetParam().edit(lines);
  std::string text = Join(lines);
  if (!GetParam().last_line_ended) text.resize(text.size() - values_format::kLineEnd.size());
  text += GetParam().tail;
  const ImportResult result = Import(text, base);
  ASSERT_TRUE(result) << Describe(result.error());
  const std::vector<CoreError>& skipped = result.value().text_skipped;
  ASSERT_EQ(skipped.size(), GetParam().warnings.size());
  for (std::size_t i = 0; i < skipped.size(); ++i) {
    EXPECT_EQ(skipped[i].problem, values_problem::kTextAfterSection);
    EXPECT_NE(Describe(skipped[i]).find(GetParam().warnings[i]), std::string::npos)
        << Describe(skipped[i]);
  }
  if (std::string_view(GetParam().name) != "a name added inside the section") {
    EXPECT_EQ(result.value().model, base);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkippedText, ::testing::ValuesIn(kSkipped), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// A comment as the game shows it, unchanged in the file, keeps the bytes after
// its NUL; one edited in the file is taken as the file gives it.
TEST(ImportValues, CommentBytesAfterTheNulStayUnlessTheCommentChanges) {
  EditorModel model = FixtureModel();
  model.team(2).comment(1) = std::string("SHOWN\0HIDDEN", 12);
  model.team(2).comment(2) = std::string("ALSO\0MORE", 9);
  std::vector<std::string> lines = Lines(ExportValues(model));
  const int comments = IndexOf(lines, "[Team comments]");
  EXPECT_EQ(lines[comments + 5], "SHOWN");
  lines[comments + 6] = "EDITED";

  const EditorModel back = Imported(Join(lines), model);
  EXPECT_EQ(back.team(2).comment(1), model.team(2).comment(1));
  EXPECT_EQ(back.team(2).comment(2), "EDITED");
}

TEST(ImportValues, SectionsInAnyOrderOrLeftOut) {
  const EditorModel model = FixtureModel();
  std::vector<std::string> lines = Lines(ExportValues(model));
  const std::vector<std::string> comments = CutSection(lines, "[Team comments]");
  lines.insert(lines.begin() + 8, comments.begin(), comments.end());
  EXPECT_EQ(Imported(Join(lines), model), model);

  CutSection(lines, "[Team skills]");
  EditorModel base = FixtureModel();
  base.team(5).skill(3) = 99;
  base.team(5).name = "OLD";
  const EditorModel imported = Imported(Join(lines), base);
  EXPECT_EQ(imported.team(5).skill(3), 99);   // left out: kept
  EXPECT_EQ(imported.team(5).name, "TEAM5");  // present: read
}

TEST(ImportValues, PlayerStatsQuirks) {
  EditorModel model = FixtureModel();
  std::vector<std::string> lines = Lines(ExportValues(model));
  // Team 2's line directly followed by team 3's: no named players, stats kept.
  const int team2 = IndexOf(lines, "Team 2");
  lines.erase(lines.begin() + team2 + 1, lines.begin() + IndexOf(lines, "Team 3"));
  // A 33rd and a 34th line for team 1: passed over; team 2 is still found.
  const std::string extra = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,EXTRA";
  lines.insert(lines.begin() + IndexOf(lines, "Team 2"), {extra, extra});
  // Team 28's list ends at the empty line before [BPEG]; the sections after it are read.
  const EditorModel back = Imported(Join(lines), model);

  for (int p = 1; p <= 32; ++p) EXPECT_EQ(back.team(2).player(p).name, "") << p;
  EXPECT_EQ(back.team(2).player(1).stat(1), model.team(2).player(1).stat(1));
  EXPECT_EQ(back.team(1), model.team(1));
  EXPECT_EQ(back.team(28), model.team(28));
  EXPECT_EQ(back.slot_file(0), model.slot_file(0));
}

TEST(ImportValues, PlayerNamesAreClearedBeforeTheSectionIsRead) {
  EditorModel base = FixtureModel();
  base.team(3).player(1).name = "NOT IN FILE";
  base.team(3).player(1).stat(2) = 77;
  const EditorModel back = Imported(ExportValues(FixtureModel()), base);
  EXPECT_EQ(back.team(3).player(1).name, "");
  EXPECT_EQ(back.team(3).player(1).stat(2), 77);
}

TEST(ImportValues, FieldRules) {
  const std::string header("Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane\n");
  EditorModel base = FixtureModel();
  std::string skills = header + "[Team skills]\n";
  for (int t = 1; t <= 28; ++t) skills += t == 1 ? " 10 ,\t007,0,40,255\n" : "1,2,3,4,5\n";

  const EditorModel read = Imported(skills, base);
  EXPECT_EQ(read.team(1).skill(2), 10);
  EXPECT_EQ(read.team(1).skill(3), 7);
  EXPECT_EQ(read.team(1).skill(6), 255);  // stored as read, no page rule
  EXPECT_EQ(read.team(1).skill(1), base.team(1).skill(1));

  // Names are kept byte for byte, blanks and quotes included, not upper-cased or cut.
  std::string names = header + "[Team names]\n";
  for (int t = 1; t <= 28; ++t) names += t == 1 ? " \"quoted\" long lower name \n" : "X\n";
  EXPECT_EQ(Imported(names, base).team(1).name, " \"quoted\" long lower name ");

  // Only a header line and an empty line: nothing changes. CR LF is a line end.
  EXPECT_EQ(Imported(header + "\n", base), base);
  EXPECT_EQ(Imported(header, base), base);
  // A header that is the file's very last item is not read.
  EXPECT_EQ(Imported(header + "\n[Team names]", base), base);
  EXPECT_EQ(Imported(header + "\n[nonsense]", base), base);
  // The file may end right after a section's last value.
  std::vector<std::string> lines = Lines(ExportValues(FixtureModel()));
  lines.pop_back();
  std::string no_closing_line = Join(lines);
  no_closing_line.pop_back();
  EXPECT_EQ(Imported(no_closing_line, FixtureModel()), FixtureModel());
  // CR LF throughout.
  std::string crlf;
  for (const std::string& line : Lines(ExportValues(FixtureModel()))) crlf += line + "\r\n";
  EXPECT_EQ(Imported(crlf, base), FixtureModel());
}

TEST(ImportValues, ColourDigitsReadBlueGreenRed) {
  const std::string header(
      "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane\r\n");
  std::string colours = header + "[Team colours]\r\n";
  for (int line = 0; line < 224; ++line) {
    colours += line == 0 ? " 00ff00 ,FF0000\r\n" : "000000,000000\r\n";
  }
  const EditorModel read = Imported(colours, FixtureModel());
  EXPECT_EQ(read.team(1).colour(kHomeKit, 1), MakeRgb(0, 255, 0));
  EXPECT_EQ(read.team(1).colour(kHomeKit, 5), MakeRgb(0, 0, 255));
  EXPECT_EQ(read.team(28).colour(kAwayKit, 8), 0u);
}

// Player lines that leave named players out of a roster are named: past 32
// players (the import skips them), and after a player without a name (a save
// ends the roster there). A file that leaves none out has no such warning.
TEST(ImportValues, NamesThePlayersItsPlayerLinesLeaveOut) {
  const EditorModel base = FixtureModel();
  const std::string stats = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,";
  std::vector<std::string> lines = Lines(ExportValues(base));
  EXPECT_TRUE(Import(Join(lines), base).value().players_left_out.empty());

  // Team 1 lists 35 players, the 34th without a name; team 2 (3 players) has no player 2.
  const auto team2 = lines.begin() + IndexOf(lines, "Team 2");
  lines.insert(team2, {stats + "EXTRA A", stats, stats + "EXTRA C"});
  std::string& player2 = lines[static_cast<std::size_t>(IndexOf(lines, "Team 2") + 2)];
  player2.erase(player2.rfind(',') + 1);
  const ImportResult result = Import(Join(lines), base);
  ASSERT_TRUE(result) << Describe(result.error());
  std::vector<std::string> warnings;
  for (const CoreError& problem : result.value().players_left_out) {
    warnings.push_back(Describe(problem));
  }
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "team 1 (TEAM1): the values file lists 35 players, and a roster holds at most 32; "
                "the import leaves out 2 players: 33 EXTRA A, 35 EXTRA C",
                "team 2 (TEAM2): the values file gives player 2 no name; a save ends the roster "
                "there and leaves out 1 named player: 3 PLAYER 2-3"}));
  // The rest of the file is read as it was.
  const EditorModel& model = result.value().model;
  EXPECT_EQ(model.team(1).player(32), base.team(1).player(32));
  EXPECT_EQ(model.team(2).player(3), base.team(2).player(3));
  EXPECT_EQ(model.team(4), base.team(4));
}

// A real values file is about 40 KB; a file up to the limit is read, one byte
// more is refused by its size, naming the limit.
TEST(ImportValuesFile, AFileLongerThanTheLimitIsRefused) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder.path() / "values.txt";
  EditorModel renamed = FixtureModel();
  renamed.team(1).name = "RENAMED";
  std::string text = ExportValues(renamed);
  text += ";" + std::string(kValuesFileLimit - text.size() - 2, 'x') + "\n";
  ASSERT_EQ(text.size(), kValuesFileLimit);
  std::ofstream(path, std::ios::binary) << text;
  const ImportResult at_limit = ImportValuesFile(path, FixtureModel(), AcceptAll);
  ASSERT_TRUE(at_limit) << Describe(at_limit.error());
  EXPECT_EQ(at_limit.value().model, renamed);

  std::ofstream(path, std::ios::binary | std::ios::app) << "\n";
  const ImportResult over = ImportValuesFile(path, FixtureModel(), AcceptAll);
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().problem, values_problem::kValuesFileTooLarge);
  EXPECT_EQ(Describe(over.error()),
            path.string() +
                " is larger than 1048576 bytes (1 MiB), the most a values file may hold; a full "
                "league takes about 40,000 bytes");
}

struct MalformedCase {
  const char* name;
  // Changes the lines of the fixture's export.
  void (*edit)(std::vector<std::string>& lines);
  Problem problem;
  const char* found;  // a piece of the message
};

void ReplaceLine(std::vector<std::string>& lines, std::string_view old_line, std::string new_line) {
  lines[static_cast<std::size_t>(IndexOf(lines, old_line))] = std::move(new_line);
}
void EraseAfter(std::vector<std::string>& lines, std::string_view line, int at) {
  lines.erase(lines.begin() + IndexOf(lines, line) + at);
}
void InsertAfter(std::vector<std::string>& lines, std::string_view line, int at, std::string text) {
  lines.insert(lines.begin() + IndexOf(lines, line) + at, std::move(text));
}
void TruncateAfter(std::vector<std::string>& lines, std::string_view line, int keep) {
  lines.resize(static_cast<std::size_t>(IndexOf(lines, line) + 1 + keep));
}

const MalformedCase kMalformed[] = {
    {"BadHeader", [](auto& l) { l[0] = "Mardo Pekk editor v1.1"; }, values_problem::kNotValuesFile,
     "line 1: the first line is not the values file's header line \"Mardo Pekk editor v1.0 by "
     "Quon of Zentra and Lumikavann of Tolvane\", found \"Mardo Pekk editor v1.1\""},
    {"Utf8ByteOrderMark", [](auto& l) { l[0] = "\xEF\xBB\xBF" + l[0]; },
     values_problem::kUtf8ByteOrderMark, "line 1: the file begins with a UTF-8 byte order mark"},
    {"Utf16WithMark", [](auto& l) { l[0] = "\xFF\xFE" + l[0]; }, values_problem::kUtf16,
     "line 1: the file is UTF-16 text (its first bytes are FF FE)"},
    {"Utf16BigEndian", [](auto& l) { l[0] = std::string("\0M\0a", 4); }, values_problem::kUtf16,
     "(its first bytes are 00 4D)"},
    {"Utf16WithoutMark", [](auto& l) { l[0] = std::string("M\0a\0", 4); }, values_problem::kUtf16,
     "(its first bytes are 4D 00)"},
    {"NoHeader", [](auto& l) { l.clear(); }, values_problem::kNotValuesFile, "line 1:"},
    {"SectionCase", [](auto& l) { ReplaceLine(l, "[Team names]", "[team names]"); },
     values_problem::kUnknownSection, "line 9: \"[team names]\" is not a section header"},
    {"BracketAfterComma", [](auto& l) { l[2] = ";General,[comments]"; },
     values_problem::kUnknownSection, "line 3:"},
    {"EndInsideNames", [](auto& l) { TruncateAfter(l, "[Team names]", 20); },
     values_problem::kValueMissing, "inside [Team names] (begun at line 9): the name of team 21"},
    {"EndInsideComments", [](auto& l) { TruncateAfter(l, "[Team comments]", 111); },
     values_problem::kValueMissing, "comment 4 of team 28 is missing"},
    // A line too few or too many is refused, not read as the next team's value.
    {"NamesOneShort", [](auto& l) { EraseAfter(l, "[Team names]", 11); },
     values_problem::kSectionLength, "line 9: [Team names] holds 27 names and must hold 28"},
    {"NamesOneShortNoEmptyLine",
     [](auto& l) {
       EraseAfter(l, "[Team names]", 11);
       EraseAfter(l, "[Team names]", 28);  // the empty line before [Franchise names]
     },
     values_problem::kSectionLength, "holds 27 names"},
    {"ColoursOneShort", [](auto& l) { EraseAfter(l, "[Team colours]", 224); },
     values_problem::kSectionLength, "[Team colours] holds 446 colours and must hold 448"},
    {"CommentsOneShort", [](auto& l) { EraseAfter(l, "[Team comments]", 1); },
     values_problem::kSectionLength, "[Team comments] holds 111 comment lines and must hold 112"},
    {"NamesOneShortThenANote",
     [](auto& l) {
       EraseAfter(l, "[Team names]", 11);
       InsertAfter(l, "[Team names]", 29, ";a note after the closing line");
     },
     values_problem::kSectionLength, "holds 27 names"},
    // Player lines the search for the next team would pass over are refused.
    {"EmptyLineInsideAList", [](auto& l) { InsertAfter(l, "Team 4", 3, ""); },
     values_problem::kPlayerLinesPassedOver,
     "team 4 (TEAM4): an empty line ends the team's player lines in [Player stats], and the "
     "player lines after it would be passed over, losing 3 players: 3 PLAYER 4-3, 4 PLAYER 4-4, "
     "5 PLAYER 4-5; nothing was imported"},
    {"StrayTeamLineInsideAList", [](auto& l) { InsertAfter(l, "Team 4", 1, "Team 4 defence"); },
     values_problem::kPlayerLinesPassedOver,
     "the line \"Team 4 defence\" ends the team's player lines in [Player stats], and the player "
     "lines after it would be passed over, losing 5 players: 1 PLAYER 4-1"},
    {"EmptyLineInsideTheLastList", [](auto& l) { InsertAfter(l, "Team 28", 2, ""); },
     values_problem::kPlayerLinesPassedOver, "team 28 (TEAM28): an empty line ends"},
    {"EndInTeamSearch", [](auto& l) { TruncateAfter(l, "Team 4", 0); },
     values_problem::kTeamLineMissing, "the line \"Team 5\" was not found"},
    {"TeamLineMissing", [](auto& l) { ReplaceLine(l, "Team 9", "Team 09"); },
     values_problem::kTeamLineMissing, "\"Team 9\""},
    {"EndInsidePlayerLine",
     [](auto& l) {
       TruncateAfter(l, "Team 2", 1);
       l.back() = "1,2,3";
     },
     values_problem::kValueMissing, "stat 4 of player 1 of team 2 is missing"},
    {"Number256", [](auto& l) { ReplaceLine(l, "3,4,5,6,7", "3,4,256,6,7"); },
     values_problem::kNotANumber,
     "line 70: skill 4 of team 1 must be a whole number from 0 to 255, "
     "found \"256\""},
    {"NumberMinusOne", [](auto& l) { ReplaceLine(l, "3,4,5,6,7", "3,-1,5,6,7"); },
     values_problem::kNotANumber, "found \"-1\""},
    {"NumberAbc", [](auto& l) { ReplaceLine(l, "3,4,5,6,7", "3,4,5,6,abc"); },
     values_problem::kNotANumber, "found \"abc\""},
    {"NumberEmpty", [](auto& l) { ReplaceLine(l, "3,4,5,6,7", "3,4,,6,7"); },
     values_problem::kNotANumber, "found \"\""},
    {"NumberFraction", [](auto& l) { ReplaceLine(l, "3,4,5,6,7", "3,4,5.0,6,7"); },
     values_problem::kNotANumber, "found \"5.0\""},
    {"ColourFiveDigits", [](auto& l) { ReplaceLine(l, "010314,010758", "12345,010758"); },
     values_problem::kNotAColour,
     "line 100: the start colour of section 1 of the home kit of team 1 must be six"},
    {"ColourNotHex", [](auto& l) { ReplaceLine(l, "010314,010758", "010314,GGGGGG"); },
     values_problem::kNotAColour, "found \"GGGGGG\""},
    {"StatOneOf255",
     [](auto& l) {
       ReplaceLine(l, "11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,PLAYER 1-1",
                   "255,12,13,14,15,16,17,18,19,20,21,22,23,24,25,PLAYER 1-1");
     },
     values_problem::kStat1Is255, "line 327: stat 1 of player 1 of team 1 may not be 255"},
    {"NulInName",
     [](auto& l) {
       ReplaceLine(l, "11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,PLAYER 1-1",
                   std::string("11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,AB\0CD", 50));
     },
     values_problem::kNulInName, "found \"AB\\x00CD\""},
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class MalformedFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedFile, IsRefusedWithItsReasonAndTheModelStaysAsItWas) {
  const EditorModel base = FixtureModel();
  std::vector<std::string> lines = Lines(ExportValues(base));
  GetParam().edit(lines);

  const ImportResult result = Import(Join(lines), base);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().problem, GetParam().problem);
  EXPECT_NE(Describe(result.error()).find(GetParam().found), std::string::npos)
      << Describe(result.error());
  EXPECT_EQ(base, FixtureModel());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFile, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rinkedit
