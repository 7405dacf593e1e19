// The players spreadsheet: written and read back, read as spreadsheet
// programs write it, in part, and refused whole with the bad cell named.
#include "values/players_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "rom/league_rules.h"
#include "tests/support/sample_rom.h"
#include "values/csv_table.h"
#include "values/spreadsheet_problems.h"

namespace rinkedit {
namespace {

// The sample as the window and the command line hold it: goalkeeper blocks whole.
const EditorModel& SampleModel() {
  // Built once and shared, so tests that edit it take a copy. An import closes the goalkeeper
  // blocks of what it reads; a base left open would come back changed, and comparing the two would
  // fail.
  static const EditorModel model = [] {
    EditorModel closed = testing::Sample().model;
    (void)CloseGoalkeeperBlocks(closed);
    return closed;
  }();
  return model;
}

TEST(CsvTableTest, ReadsWhatSpreadsheetProgramsWrite) {
  // A byte order mark, both kinds of line end, a quoted comma, doubled quotes and a line break
  // inside quotes. Records keep their own lengths: the commas at the end of the first two give
  // empty fields, and the third has just two fields.
  const std::string text =
      "\xEF\xBB\xBFTeam,Name,,\r\n"
      "1,\"SMITH, \"\"JR\"\"\",,\r\n"
      "2,plain\n"
      "3,\"two\r\nlines\"\r\n";
  const CoreResult<std::vector<CsvRecord>> records = ReadCsv(text);
  ASSERT_TRUE(records.ok()) << Describe(records.error());
  ASSERT_EQ(records->size(), 4u);
  EXPECT_EQ((*records)[0].fields, (std::vector<std::string>{"Team", "Name", "", ""}));
  EXPECT_EQ((*records)[1].fields, (std::vector<std::string>{"1", "SMITH, \"JR\"", "", ""}));
  EXPECT_EQ((*records)[2].fields, (std::vector<std::string>{"2", "plain"}));
  EXPECT_EQ((*records)[3].fields, (std::vector<std::string>{"3", "two\r\nlines"}));
  EXPECT_EQ((*records)[3].line, 4);
  EXPECT_EQ(CsvField("SMITH, \"JR\""), "\"SMITH, \"\"JR\"\"\"");
  EXPECT_EQ(CsvField("PLAIN"), "PLAIN");
}

// The separator is found from the first line, or named by a line "sep=X".
TEST(CsvTableTest, FindsTheSeparatorAsSpreadsheetsWriteIt) {
  using Fields = std::vector<std::string>;
  // Only separators outside quotes count: "A;B;C",D has two semicolons, both quoted, so it splits
  // at its comma. The header Team;Slot,Name holds one of each, a tie that would go to the comma,
  // so the line sep=; decides there. That line gives no record but is counted, hence `row_line` 3
  // with two records.
  const struct {
    const char* what;
    std::string text;
    Fields header;
    Fields row;
    int row_line;
  } cases[] = {
      {"commas",
       "Team,Slot,Name\r\n1,2,\"A;B\"\r\n",
       {"Team", "Slot", "Name"},
       {"1", "2", "A;B"},
       2},
      {"semicolons",
       "Team;Slot;Name\r\n1;2;A,B\r\n",
       {"Team", "Slot", "Name"},
       {"1", "2", "A,B"},
       2},
      {"tabs",
       "Team\tSlot\tName\n1\t2\tA, B; C\n",
       {"Team", "Slot", "Name"},
       {"1", "2", "A, B; C"},
       2},
      {"a sep line",
       "sep=;\r\nTeam;Slot,Name\r\n1;2,3\r\n",
       {"Team", "Slot,Name"},
       {"1", "2,3"},
       3},
      {"a sep line after a byte order mark",
       "\xEF\xBB\xBFSEP=\t\nA\tB\n1\t2\n",
       {"A", "B"},
       {"1", "2"},
       3},
      {"quoted separators do not count", "\"A;B;C\",D\n1,2\n", {"A;B;C", "D"}, {"1", "2"}, 2},
      {"a tie is a comma", "A,B;C\n1,2\n", {"A", "B;C"}, {"1", "2"}, 2},
      {"one column", "Team\n1\n", {"Team"}, {"1"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CoreResult<std::vector<CsvRecord>> records = ReadCsv(c.text);
    ASSERT_TRUE(records.ok()) << Describe(records.error());
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].fields, c.header);
    EXPECT_EQ((*records)[1].fields, c.row);
    EXPECT_EQ((*records)[1].line, c.row_line);
  }
}

// Text in another encoding than UTF-8 is refused as such, saying how to save it.
TEST(CsvTableTest, RefusesTextThatIsNoUtf8) {
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"Windows-1252", "Team;Slot;Name\r\n1;1;\"\xC6r\xF8\"\r\n",
       "line 2: column 3 holds the byte C6, which is no UTF-8: the file was saved in another "
       "encoding, such as Windows-1252 (a spreadsheet's plain \"CSV\"); save it as UTF-8 (\"CSV "
       "UTF-8\" in Excel, the character set \"Unicode (UTF-8)\" in LibreOffice Calc)"},
      {"inside a quoted line break", "A,B\n1,\"x\ny\xFF\"\n", "line 3: column 2 holds the byte FF"},
      {"an overlong form", "A,B\n1,\xC0\xAF\n", "line 2: column 2 holds the byte C0"},
      {"a character cut off", "A,B\n1,\xC3", "line 2: column 2 holds the byte C3"},
      {"UTF-16 with a byte order mark", std::string("\xFF\xFET\0e\0", 6),
       "line 1: the file is UTF-16 text (its first bytes are FF FE), as a spreadsheet's "
       "\"Unicode Text\" is; save it as UTF-8"},
      {"UTF-16 without one", std::string("T\0e\0", 4),
       "line 1: the file is UTF-16 text (its first bytes are 54 00)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CoreResult<std::vector<CsvRecord>> records = ReadCsv(c.text);
    ASSERT_FALSE(records.ok());
    EXPECT_TRUE(Describe(records.error()).starts_with(c.message)) << Describe(records.error());
  }
}

TEST(CsvTableTest, RefusesQuotesLeftOpenOrFollowedByText) {
  const CoreResult<std::vector<CsvRecord>> open = ReadCsv("a,b\n1,\"never closed\n");
  ASSERT_FALSE(open.ok());
  EXPECT_EQ(Describe(open.error()),
            "line 2: a quoted field is not closed before the end of the file");
  // After a closing quote only a separator or the end of the line may follow; the y is neither.
  const CoreResult<std::vector<CsvRecord>> after = ReadCsv("a,b\n\"x\"y,2\n");
  ASSERT_FALSE(after.ok());
  EXPECT_EQ(after.error().problem, values_problem::kCsvTextAfterQuote);
  EXPECT_EQ(after.error().where.line, 2);
}

TEST(PlayersCsvTest, ExportThenImportGivesTheModelBack) {
  // The edits go into a copy and the text is imported onto the untouched sample, so each edited
  // value has to come out of the text.
  EditorModel model = SampleModel();
  model.team(4).player(2).name = "O'NEIL, \"BIG\"";
  model.team(4).player(3).name = "\"ACE\" KOMAR";    // a quote first, no comma
  model.team(4).player(4).name = "KOMAR \"ACE\"";    // and last
  model.team(4).player(5).name = "ABCDEFGHIJKLMNO";  // the longest a name may be
  model.team(5).player(1).name = "\xC5STR\xD6M";     // Latin-1 letters
  // Stat 7 is the one the Shot columns carry. A rating could not name this value, so it has to
  // come back through Shot byte.
  model.team(6).player(3).stat(7) = 200;             // a rating byte no entry has
  const std::string text = WritePlayersCsv(model);
  EXPECT_EQ(text.substr(0, 3), "Tea");  // no byte order mark
  EXPECT_NE(text.find("\"O'NEIL, \"\"BIG\"\"\""), std::string::npos);
  EXPECT_NE(text.find(",\"\"\"ACE\"\" KOMAR\","), std::string::npos);
  EXPECT_NE(text.find("\xC3\x85STR\xC3\x96M"), std::string::npos);  // UTF-8
  const CoreResult<PlayersImport> read = ReadPlayersCsv(SampleModel(), text);
  ASSERT_TRUE(read.ok()) << Describe(read.error());
  EXPECT_TRUE(read->model == model);
  EXPECT_TRUE(PlayersExportLosses(model).empty());

  // As a spreadsheet saves it where the decimal mark is a comma: semicolons.
  std::string semicolons = "sep=;\r\n";
  // Turns commas into semicolons except inside quotes. `quoted` flips at each quote mark, and a
  // doubled one flips it twice and so leaves it as it was: the comma in O'NEIL's name stays.
  for (std::size_t i = 0, quoted = 0; i < text.size(); ++i) {
    quoted ^= text[i] == '"';
    semicolons += text[i] == ',' && !quoted ? ';' : text[i];
  }
  const CoreResult<PlayersImport> semicolon_read = ReadPlayersCsv(SampleModel(), semicolons);
  ASSERT_TRUE(semicolon_read.ok()) << Describe(semicolon_read.error());
  EXPECT_TRUE(semicolon_read->model == model);
}

// A name with a control character cannot come back: the export says so.
TEST(PlayersCsvTest, TheExportNamesWhatItCannotCarryBack) {
  EditorModel model = SampleModel();
  model.team(3).player(1).name = "A\x1B[2JB";
  model.team(3).player(2).name = "TAB\tBED";
  const std::vector<std::string> losses = PlayersExportLosses(model);
  ASSERT_EQ(losses.size(), 2u);
  EXPECT_TRUE(losses[0].starts_with("the name of player 1 of team 3 (")) << losses[0];
  EXPECT_NE(losses[0].find("holds a line break, tab or other control character, which the "
                           "players spreadsheet cannot carry back"),
            std::string::npos);
  EXPECT_FALSE(ReadPlayersCsv(model, WritePlayersCsv(model)).ok());
  // For a terminal every control byte of a name is escaped.
  const std::string shown = WritePlayersCsv(model, PlayersText::kTerminal);
  EXPECT_NE(shown.find(",A\\x1B[2JB,"), std::string::npos);
  EXPECT_NE(shown.find(",TAB\\x09BED,"), std::string::npos);
  EXPECT_EQ(shown.find('\x1B'), std::string::npos);
}

TEST(PlayersCsvTest, OnlyTheColumnsGivenChange) {
  const EditorModel& model = SampleModel();
  // The last named player is a goalkeeper, so clearing its name keeps the rules.
  const int last = RosterLength(model.team(2));
  ASSERT_TRUE(IsGoalkeeper(model.team(2).player(last)));
  // An empty name clears it; an empty stat keeps its value; short rows and
  // trailing empty columns are read.
  const std::string text = "\xEF\xBB\xBFteam, SLOT ,Name,Shot,,\r\n2,1,new name,99,,\r\n2," +
                           std::to_string(last) + ",,\r\n";
  // Column names match whatever their case and the blanks around them, so "team" and " SLOT "
  // serve. The name typed in small letters is stored in capitals.
  const CoreResult<PlayersImport> read = ReadPlayersCsv(model, text);
  ASSERT_TRUE(read.ok()) << Describe(read.error());
  EditorModel expected = model;
  expected.team(2).player(1).name = "NEW NAME";
  // The lowest entry that shows 99, which is the one an import picks for that rating. The search
  // needs such an entry to exist, as nothing else ends it.
  int shows_99 = 0;
  while (RatingShown(shows_99) != 99) ++shows_99;
  // Where the player shows 99 already, the cell changes nothing and the byte stays, even if a
  // lower entry shows 99 too.
  if (RatingShown(model.team(2).player(1).stat(7)) != 99)
    expected.team(2).player(1).stat(7) = static_cast<std::uint8_t>(shows_99);
  expected.team(2).player(last).name.clear();
  EXPECT_TRUE(read->model == expected);
  EXPECT_EQ(read->rows, 2);
}

TEST(PlayersCsvTest, AChangedByteWinsOverTheRatingBesideIt) {
  const EditorModel& model = SampleModel();
  const Player& player = model.team(1).player(1);
  const int before = player.stat(8);
  // A rating cell that still equals this counts as untouched, which is how an edit of the byte
  // alone is told from an edit of the rating.
  const std::string shown = std::to_string(RatingShown(before));
  // The byte edited, the rating left as exported.
  const std::string byte_edited = "Team,Slot,Strength,Strength byte\n1,1," + shown + ",3\n";
  CoreResult<PlayersImport> read = ReadPlayersCsv(model, byte_edited);
  ASSERT_TRUE(read.ok()) << Describe(read.error());
  EXPECT_EQ(read->model.team(1).player(1).stat(8), 3);
  // The rating edited, the byte left: the first entry that shows 99.
  const std::string rating_edited =
      "Team,Slot,Strength,Strength byte\n1,1,99," + std::to_string(before) + "\n";
  read = ReadPlayersCsv(model, rating_edited);
  ASSERT_TRUE(read.ok()) << Describe(read.error());
  EXPECT_EQ(RatingShown(read->model.team(1).player(1).stat(8)), 99);
}

// The export with team t's player p's cell `from` (a whole cell, commas
// around it) in its row replaced by `to`.
std::string WithCell(const EditorModel& model, int t, int p, const std::string& from,
                     const std::string& to) {
  std::string text = WritePlayersCsv(model);
  // The leading line break ties the match to the start of a row, so team 1 is not looked for
  // inside 21. The team name is searched as it is stored, so it must be one that is written
  // without quotes.
  const std::size_t row = text.find("\n" + std::to_string(t) + "," + model.team(t).name + "," +
                                    std::to_string(p) + ",");
  const std::size_t cell = text.find("," + from + ",", row);
  // The search for the cell can run past the row, so this checks that it ended within it. `row`
  // points at the line break before the row, hence the + 1.
  EXPECT_LT(cell, text.find('\n', row + 1)) << from;
  return text.replace(cell + 1, from.size(), to);
}

int FirstGoalkeeper(const Team& team) {
  // Slots count from 1. The loop has no other end, so the team must have a goalkeeper.
  int p = 1;
  while (!IsGoalkeeper(team.player(p))) ++p;
  return p;
}

// The goalkeeper rule is applied as a load applies it: the block closed and
// each player it changes named, never a refusal. So the export of a league
// whose block is broken, as the loader reads one, comes back closed; and a
// goalkeeper made a skater in a full sheet keeps its style byte as stat 6.
TEST(PlayersCsvTest, TheGoalkeeperRuleClosesTheBlockAsALoadDoes) {
  const Team& team2 = SampleModel().team(2);
  const int first = FirstGoalkeeper(team2);
  const int last = RosterLength(team2);
  // The cases need at least two goalkeepers; with one, the first and the last would be the same
  // player.
  ASSERT_LT(first, last);
  EditorModel broken = SampleModel();
  // Position 0 is Center. A skater in the last named slot, behind a goalkeeper, is what breaks the
  // block.
  broken.team(2).player(last).stat(kPositionStat) = 0;
  EditorModel first_skater = SampleModel();
  // Here the block just begins one slot later, so it stays whole and nothing needs closing.
  first_skater.team(2).player(first).stat(kPositionStat) = 0;
  // In the first and third case the import makes the last player a goalkeeper again and names the
  // place, so the sample comes back; in the second the change stands and `made` is empty. `base`
  // and `expected` are references, so they must name models that outlive the table: the locals
  // above or the static sample.
  const struct {
    const char* what;
    const EditorModel& base;
    std::string text;
    const EditorModel& expected;
    std::vector<PlayerPlace> made;
  } cases[] = {
      {"an export of a broken block, imported onto it",
       broken,
       WritePlayersCsv(broken),
       SampleModel(),
       {{2, last}}},
      {"the block's first goalkeeper made a skater",
       SampleModel(),
       WithCell(SampleModel(), 2, first, "Goalkeeper", "Center"),
       first_skater,
       {}},
      {"its last goalkeeper made a skater",
       SampleModel(),
       WithCell(SampleModel(), 2, last, "Goalkeeper", "Left Wing"),
       SampleModel(),
       {{2, last}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CoreResult<PlayersImport> read = ReadPlayersCsv(c.base, c.text);
    ASSERT_TRUE(read.ok()) << Describe(read.error());
    EXPECT_TRUE(read->model == c.expected);
    EXPECT_EQ(read->made_goalkeepers, c.made);
  }
}

TEST(PlayersCsvTest, ABadFileIsRefusedWholeNamingLineColumnAndValue) {
  struct Case {
    const char* what;
    std::string text;
    // Compared with the start of the message, so it may stop short: the case of the cleared name
    // gives just "team 1 (", as that message opens with the team and not with a line.
    std::string message;
  };
  const Case cases[] = {
      {"a stat out of range", "Team,Slot,Name,Stat 1\n1,1,OK,7\n1,2,A,255\n",
       "line 3: column 4 (Stat 1) must be a whole number from 0 to 254, found \"255\""},
      {"a rating no entry shows", "Team,Slot,Shot\n1,1,12\n",
       "line 2: column 3 (Shot) must be a rating from 40 to 99, found \"12\""},
      {"a position", "Team,Slot,Position\n1,1,Striker\n",
       "line 2: column 3 (Position) must be a position: a number, or Center, Right Wing, Left "
       "Wing, Right Defender, Left Defender or Goalkeeper, found \"Striker\""},
      {"a team out of range", "Team,Slot,Name\n29,1,X\n",
       "line 2: column 1 (Team) must be a number from 1 to 28, found \"29\""},
      {"a name too long", "Team,Slot,Name\n1,1,ABCDEFGHIJKLMNOP\n",
       "line 2: column 3 (Name) holds 16 characters, and a player's name at most 15: "
       "\"ABCDEFGHIJKLMNOP\""},
      {"a line break in a quoted name", "Team,Slot,Name\n1,1,OK\n1,2,\"TWO\r\nLINES\"\n",
       "line 3: column 3 (Name) holds a line break, tab or other control character, which a "
       "player's name cannot hold: \"TWO\\x0D\\x0ALINES\""},
      {"a tab in a quoted name", "Team;Slot;Name\n1;1;\"A\tB\"\n", "line 2: column 3 (Name) holds"},
      {"ESC in a name", "Team,Slot,Name\n1,1,\x1B[31mRED\n",
       "line 2: column 3 (Name) holds a line"},
      {"a C1 control in a name", "Team,Slot,Name\n1,1,A\xC2\x85\n",
       "line 2: column 3 (Name) holds a"},
      {"DEL in a name", "Team,Slot,Name\n1,1,A\x7F\n", "line 2: column 3 (Name) holds a line"},
      {"a name the ROM cannot hold", "Team,Slot,Name\n1,1,\xE2\x82\xAC\n",
       "line 2: column 3 (Name) holds a character the ROM cannot store (it holds Latin-1 text): "
       "\"\xE2\x82\xAC\""},
      {"a row given twice", "Team,Slot,Name\n1,1,A\n1,1,B\n",
       "line 3: team 1 slot 1 was given on line 2 already"},
      {"an unknown column", "Team,Slot,Shots\n",
       "line 1: column 3 \"Shots\" is not a column of the players spreadsheet (those are Team, "
       "Team name, Slot, Name, Position, Hand, Stat 1, Stat 2, Stat 3, Stat 4, Stat 5, Skating, "
       "Skating byte, Shot, Shot byte, Strength, Strength byte, Handling, Handling byte, "
       "Defense, Defense byte, Stat 11, Flags, Stat 15)"},
      {"no slot column", "Team,Name\n1,A\n",
       "line 1: the players spreadsheet has no column \"Slot\": rows are matched to players by "
       "\"Team\" and \"Slot\""},
      {"a field beyond the header", "Team,Slot,Name\n1,1,A,oops\n",
       "line 2: the row has 4 fields and the header names 3 columns: field 4 holds \"oops\""},
      {"a rating beside a byte", "Team,Slot,Shot,Shot byte\n1,1,abc,90\n",
       "line 2: column 3 (Shot) must be a rating from 40 to 99, found \"abc\""},
      {"a goalkeeper's style beside its byte", "Team,Slot,Skating,Skating byte\n1,32,Butterfly,1\n",
       "line 2: column 3 (Skating) must be a goalkeeper's style: Sprawl or Standup, found "
       "\"Butterfly\""},
      {"a name cleared before named ones", "Team,Slot,Name\n1,5,\n", "team 1 ("},
      {"empty", "",
       "the players spreadsheet is empty: its first line names the columns, \"Team\" "
       "and \"Slot\" among them"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CoreResult<PlayersImport> read = ReadPlayersCsv(SampleModel(), c.text);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(Describe(read.error()).starts_with(c.message)) << Describe(read.error());
  }
}

}  // namespace
}  // namespace rinkedit
