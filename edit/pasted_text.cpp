/*
 * Lays pasted fields over a table and builds the lines of a copy; it touches no model. PlacePaste
 * asks NamedColumns whether the first line is a header, which looks up each field with
 * ColumnNamed, and the answer decides whether fields land by name or by offset from the anchor.
 * The names that matched nothing go along in the result, for PasteNote to put into words.
 * CopiedLines heads whole rows with the full column names, which ColumnNamed finds again by its
 * whole-name pass when the copy is pasted.
 */
#include "edit/pasted_text.h"

#include <algorithm>
#include <optional>

#include "edit/cell_text.h"
#include "edit/roster_cells.h"

namespace rinkedit {
namespace {

// The columns a first line names, -1 for a field naming none; nothing when
// the line is no line of names.
std::optional<std::vector<int>> NamedColumns(const std::vector<std::string>& first,
                                             const TableColumns& columns,
                                             std::vector<std::string>& skipped) {
  // One entry per field, -1 included, so that an index here is also the index of the field in the
  // data lines below the header.
  std::vector<int> named;
  int known = 0;
  bool numbers = false;  // a field no column has that reads as a number: a line of values
  // A line of one field names its column whole: a single short text is a value.
  const bool by_part = first.size() > 1;
  for (const std::string& field : first) {
    const int column = ColumnNamed(columns, field, by_part);
    named.push_back(column);
    const std::string_view name = TrimmedCell(field);
    if (column >= 0) {
      ++known;
    } else if (!name.empty()) {
      std::string quoted(1, '"');
      quoted.append(name).push_back('"');
      skipped.push_back(std::move(quoted));
      numbers = numbers || IsNumberText(name);
    }
  }
  // Of 5 fields 3 must name a column (2 * 2 < 5), of 4 fields 2 are enough; empty fields count in
  // the size too. A line taken for data must not leave its fields reported as skipped columns,
  // hence the clear.
  if (known == 0 || numbers || known * 2 < static_cast<int>(first.size())) {
    skipped.clear();
    return std::nullopt;
  }
  return named;
}

}  // namespace

const TableColumns kRosterTableColumns{kRosterColumnCount, &RosterColumnName, 0};
const TableColumns kLeagueTableColumns{kLeagueColumnCount, &LeagueColumnName,
                                       kLeagueTeamColumn + 1};

int ColumnNamed(const TableColumns& columns, std::string_view field, bool by_part) {
  const std::string_view name = TrimmedCell(field);
  if (name.empty()) return -1;
  // Whole names are tried over all columns before any part, so a full name wins even where it also
  // starts a word of another column's name.
  for (int column = 0; column < columns.count; ++column) {
    if (SameAnyCase(columns.name(column), name)) return column;
  }
  // A part is the start of a word of the name ("pos", "str", "def"), of two
  // letters or more: a number or a letter is a pasted value, never a column.
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!by_part || name.size() < 2 || !letter(name.front())) return -1;
  int found = -1;
  for (int column = 0; column < columns.count; ++column) {
    const std::string caption = columns.name(column);
    bool starts = false;
    // Words are split at single spaces. In "Stat 1" they are [0, 4) and [5, 6): the last find
    // gives npos, min brings it down to the size 6, and word = 7 ends the loop.
    for (std::size_t word = 0; word < caption.size() && !starts;) {
      const std::size_t end = std::min(caption.find(' ', word), caption.size());
      starts = StartsAnyCase(std::string_view(caption).substr(word, end - word), name);
      word = end + 1;
    }
    if (!starts) continue;
    if (found >= 0) return -1;  // a part several columns share
    found = column;
  }
  return found;
}

Result<PlacedPaste> PlacePaste(TextLines lines, const TableColumns& columns, int rows,
                               PasteAnchor anchor) {
  PlacedPaste placed;
  if (lines.empty()) return placed;
  const std::optional<std::vector<int>> named =
      NamedColumns(lines.front(), columns, placed.skipped);
  if (named) lines.erase(lines.begin());
  // Without an anchor row the anchor's column is ignored as well, and the paste starts at the
  // first cell.
  const int first_row = anchor.row >= 0 ? anchor.row : 0;
  const int first_column = anchor.row >= 0 ? anchor.column : 0;
  // The header is already gone from the count. With 10 rows and an anchor at row 7, three lines
  // fit and a fourth is refused (7 + 4 > 10). A header alone leaves no lines and places nothing.
  if (first_row + static_cast<int>(lines.size()) > rows) {
    return Error{"Nothing was pasted: the text has " + std::to_string(lines.size()) +
                 " rows, and the table shows " + std::to_string(rows - first_row) +
                 " from the current row down."};
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int row = first_row + static_cast<int>(line);
    const std::vector<std::string>& fields = lines[line];
    const int count = static_cast<int>(fields.size());
    // Returning here drops the fields placed from earlier lines, so a refusal is never a partial
    // paste. The check runs only without a header, so line + 1 is the line's number in the text as
    // pasted.
    if (!named && first_column + count > columns.count) {
      return Error{"Nothing was pasted: line " + std::to_string(line + 1) + " of the text has " +
                   std::to_string(count) + " cells, and the table has " +
                   std::to_string(columns.count - first_column) +
                   " from the current column to the right."};
    }
    for (std::size_t field = 0; field < fields.size(); ++field) {
      if (named && field >= named->size()) break;
      const int column = named ? (*named)[field] : first_column + static_cast<int>(field);
      // A column of -1 comes only from a header field that names nothing; its values are dropped.
      // A line shorter than the header places just the fields it has.
      if (column >= 0) placed.fields.push_back({row, column, fields[field]});
    }
  }
  return placed;
}

// One skipped column "Foo" and no notes give: Pasted; skipped the pasted columns "Foo": the table
// has no such column.
std::string PasteNote(const std::vector<std::string>& skipped,
                      const std::vector<std::string>& notes) {
  std::vector<std::string> said;
  if (!skipped.empty()) {
    std::string line = "skipped the pasted columns ";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      if (i > 0) line.append(", ");
      line.append(skipped[i]);
    }
    line.append(": the table has no such column");
    said.push_back(std::move(line));
  }
  said.insert(said.end(), notes.begin(), notes.end());
  if (said.empty()) return {};
  std::string note = "Pasted";
  for (const std::string& line : said) note.append("; ").append(line);
  return note;
}

// All four bounds are inclusive: rows 2 to 4 give three lines, or four with the names of whole
// rows.
TextLines CopiedLines(const CellBlock& block, const TableColumns& columns,
                      const std::function<std::string(int row, int column)>& text) {
  TextLines lines;
  if (block.whole_rows) {
    std::vector<std::string> names;
    for (int column = block.left; column <= block.right; ++column) {
      names.push_back(columns.name(column));
    }
    lines.push_back(std::move(names));
  }
  for (int row = block.top; row <= block.bottom; ++row) {
    std::vector<std::string> fields;
    for (int column = block.left; column <= block.right; ++column) {
      fields.push_back(text(row, column));
    }
    lines.push_back(std::move(fields));
  }
  return lines;
}

}  // namespace rinkedit
