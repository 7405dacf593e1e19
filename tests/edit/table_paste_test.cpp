// Copy and paste over the Roster and League tables without a front end: tab-
// separated text read as a spreadsheet writes it, a first line of column names
// told from a line of values, a paste placed, checked whole and stored as one
// step, and a copy in the exact form pasted back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_history.h"
#include "edit/pasted_text.h"
#include "edit/roster_cells.h"
#include "edit/roster_paste.h"
#include "rom/league_rules.h"
#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

constexpr int kStat2 = 4, kShot = 9;

TEST(TabSeparatedTest, ReadsWhatSpreadsheetsPutOnTheClipboard) {
  struct Case {
    const char* text;
    TextLines lines;
  };
  const Case cases[] = {
      {"a\tb\r\nc\n", {{"a", "b"}, {"c"}}},
      {"\"x\ty\"\"z\r\nw\"\tv", {{"x\ty\"z\r\nw", "v"}}},
      {"a\t\rb", {{"a", ""}, {"b"}}},
      {"\n\n", {{""}, {""}}},
      {"", {}},
      {"\xC3\xA9t\xC3\xA9\t\"", {{"\xC3\xA9t\xC3\xA9", ""}}},  // an open quote runs to the end
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTabSeparated(c.text), c.lines) << c.text;
  EXPECT_EQ(ToTabSeparated({{"a", "b"}, {"c"}}), "a\tb\nc");
}

TEST(PastedTextTest, AHeaderNamesColumnsWholeOrByTheStartOfAWord) {
  struct Case {
    const char* field;
    int column;
  };
  const Case cases[] = {
      {"Shot / Glove", kShot},
      {"shot", kShot},
      {" POS ", kRosterPositionColumn},
      {"stat 2", kStat2},
      {"sho", kShot},
      {"st", -1},  // the start of several names
      {"a", -1},
      {"3", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnNamed(kRosterTableColumns, c.field), c.column) << c.field;
  }
  EXPECT_EQ(ColumnNamed(kLeagueTableColumns, "team"), kLeagueTeamColumn);
  EXPECT_EQ(ColumnNamed(kLeagueTableColumns, "sho"), kShot + 1);
  EXPECT_EQ(ColumnNamed(kRosterTableColumns, "sho", false), -1);
}

TEST(PastedTextTest, APasteLandsFromTheAnchorOrInTheColumnsItsHeaderNames) {
  const Result<PlacedPaste> named = PlacePaste(ParseTabSeparated("name\tbogus\tsho\n1\t2\t3\t4\n"),
                                               kRosterTableColumns, 32, {5, 7});
  ASSERT_TRUE(named.ok());
  ASSERT_EQ(named->fields.size(), 2u);  // the bogus column and the field past the header skipped
  EXPECT_EQ(named->fields[0].row, 5);
  EXPECT_EQ(named->fields[0].column, kRosterNameColumn);
  EXPECT_EQ(named->fields[1].column, kShot);
  EXPECT_EQ(named->fields[1].text, "3");
  EXPECT_EQ(PasteNote(named->skipped, {"team 1 player 6, Stat 1 clamped to 254"}),
            "Pasted; skipped the pasted columns \"bogus\": the table has no such column; "
            "team 1 player 6, Stat 1 clamped to 254");
  EXPECT_EQ(PasteNote({}, {}), "");

  // A line holding a number no column has is a line of values, from the anchor.
  const Result<PlacedPaste> values =
      PlacePaste(ParseTabSeparated("shot\t77\n"), kRosterTableColumns, 32, {0, 1});
  ASSERT_TRUE(values.ok());
  EXPECT_EQ(values->fields.size(), 2u);
  EXPECT_EQ(values->fields[0].column, 1);

  EXPECT_EQ(
      PlacePaste(ParseTabSeparated("a\nb\nc\n"), kRosterTableColumns, 32, {30, 0}).error().message,
      "Nothing was pasted: the text has 3 rows, and the table shows 2 from the current row "
      "down.");
  EXPECT_EQ(
      PlacePaste(ParseTabSeparated("1\t1\t1\n"), kRosterTableColumns, 32, {0, 18}).error().message,
      "Nothing was pasted: line 1 of the text has 3 cells, and the table has 2 from the "
      "current column to the right.");
}

class RosterPasteTest : public ::testing::Test {
 protected:
  RosterPasteTest() { history_.Reset(testing::Sample().model); }

  EditorModel model_;
  EditHistory history_{model_};
};

TEST_F(RosterPasteTest, ALeaguePasteIsCheckedInEveryTeamFirstAndIsOneStep) {
  const EditorModel before = model_;
  const std::vector<LeagueCell> bad = {{1, 32, kStat2 + 1, "7"}, {2, 1, kStat2 + 1, "abc"}};
  const Result<std::vector<CheckedPaste>> refused = CheckLeaguePaste(model_, bad);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message,
            "Team 2: Nothing was pasted: player 1, column \"Stat 2\", value \"abc\": not a "
            "number.");

  const std::vector<LeagueCell> cells = {{1, 32, kLeagueTeamColumn, "9"},
                                         {1, 32, kStat2 + 1, "300"},
                                         {2, 1, kStat2 + 1, "8"},
                                         {2, 1, kRosterNameColumn + 1, "new name"}};
  const Result<std::vector<CheckedPaste>> checked = CheckLeaguePaste(model_, cells);
  ASSERT_TRUE(checked.ok()) << checked.error().message;
  EXPECT_EQ(StoreLeaguePaste(history_, *checked),
            std::vector<std::string>({"team 1 player 32, Stat 2 clamped to 255",
                                      "team 2 player 1, Name upper-cased: NEW NAME"}));
  EXPECT_EQ(model_.team(1).player(32).stat(2), 255);
  EXPECT_EQ(model_.team(2).player(1).stat(2), 8);
  EXPECT_EQ(model_.team(2).player(1).name, "NEW NAME");
  EXPECT_EQ(history_.size(), 1u);
  EXPECT_EQ(history_.UndoName(), "paste into the league table");
  history_.Undo();
  EXPECT_TRUE(model_ == before);
}

// Whole rows copied in the exact form carry every byte to another team: a
// rating two entries show alike, and a name typing could not store.
TEST_F(RosterPasteTest, AnExactCopyPastesBackByteForByte) {
  ASSERT_EQ(RatingShown(1), RatingShown(2));
  EditorModel changed = model_;
  changed.team(2).player(2).stat(7) = 2;
  changed.team(2).player(3).name = "Ann McLEOD-SMITHSONIAN";
  history_.Reset(changed);
  const CellBlock rows{
      .top = 1, .bottom = 2, .left = 0, .right = kRosterColumnCount - 1, .whole_rows = true};
  const std::string copied =
      ToTabSeparated(CopiedLines(rows, kRosterTableColumns, [this](int row, int column) {
        return RosterCellCopyText(model_.team(2).player(row + 1), column, CellForm::kExact);
      }));
  const Result<PlacedPaste> placed =
      PlacePaste(ParseTabSeparated(copied), kRosterTableColumns, 32, {9, 3});
  ASSERT_TRUE(placed.ok());
  std::vector<PastedCell> cells;
  for (const PlacedField& field : placed->fields) {
    cells.push_back({field.row + 1, field.column, field.text});
  }
  const Result<CheckedPaste> checked = CheckPaste(model_, 4, cells, CellForm::kExact);
  ASSERT_TRUE(checked.ok()) << checked.error().message;
  StorePaste(history_, *checked, "paste into team 4");
  for (int copy = 0; copy < 2; ++copy) {
    const Player& from = model_.team(2).player(2 + copy);
    const Player& to = model_.team(4).player(10 + copy);
    EXPECT_EQ(to.name, from.name);
    for (int stat : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
      EXPECT_EQ(to.stat(stat), from.stat(stat));
  }
  EXPECT_EQ(history_.UndoName(), "paste into team 4");
}

}  // namespace
}  // namespace rinkedit
