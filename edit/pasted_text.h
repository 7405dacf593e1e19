// Copied and pasted text laid over a table of players, the same way in the
// Roster table and the League table of every front end. A copy is the
// selected block as the table shows it, whole rows with a first line of
// column names. A paste lands from the anchor cell down and to the right, or,
// after a first line of column names, in the columns it names from the
// anchor's row down. Rows here are the rows of the table as shown (sorted,
// filtered): the front end knows which player each one is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "edit/tab_separated.h"

namespace rinkedit {

// The clipboard format of a copy in the exact form (edit/roster_edit.h), as
// UTF-8, beside the shown form as text.
inline constexpr const char* kRosterMimeType = "application/x-rinkedit-roster";

// The columns of a table of players as a copy and a paste name them.
struct TableColumns {
  int count = 0;
  std::string (*name)(int column) = nullptr;  // the header text, as a copied first line holds it
  int first_roster_column = 0;                // where the Roster table's columns begin
};

// The Roster table's columns (edit/roster_cells.h), and the League table's:
// the team's number, then the Roster table's.
extern const TableColumns kRosterTableColumns;
extern const TableColumns kLeagueTableColumns;

// The column a pasted header field names: its whole name, or (`by_part`)
// the start of a word of one name only, two letters or more, without regard
// to case; -1 for none.
int ColumnNamed(const TableColumns& columns, std::string_view field, bool by_part = true);

// A pasted field and where it lands: a row of the table as shown and a column.
struct PlacedField {
  int row = 0;
  int column = 0;
  std::string text;
};

struct PlacedPaste {
  std::vector<PlacedField> fields;
  // The fields of a first line of column names that name no column, quoted:
  // their columns are skipped.
  std::vector<std::string> skipped;
};

// The cell a paste starts from; row -1 for none (the first cell).
struct PasteAnchor {
  int row = -1;
  int column = 0;
};

// Lays `lines` (ParseTabSeparated) over a table of `rows` rows from `anchor`.
// The first line names columns when at least half its fields name one and
// none of the others reads as a number; a line of one field names its column
// whole (a short text is a value). A data line's fields beyond such a
// header's land nowhere. Refused, and nothing lands, when the text has more
// lines than the table has rows from the anchor down, or, without column
// names, a line has more fields than the table has columns from the anchor
// to the right: "Nothing was pasted: ...".
Result<PlacedPaste> PlacePaste(TextLines lines, const TableColumns& columns, int rows,
                               PasteAnchor anchor);

// What a front end says of a paste stored: the columns `skipped` and the
// `notes` of cells stored otherwise than they read ("Pasted; ..."); empty
// when there are none.
std::string PasteNote(const std::vector<std::string>& skipped,
                      const std::vector<std::string>& notes);

// The smallest block of rows and columns that holds every selected cell.
struct CellBlock {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  bool whole_rows = false;  // every row of it selected from the first column to the last
};

// The lines a copy of `block` holds: `text` of each cell (a row as shown, a
// column), and first the column names where whole rows are selected.
TextLines CopiedLines(const CellBlock& block, const TableColumns& columns,
                      const std::function<std::string(int row, int column)>& text);

}  // namespace rinkedit
