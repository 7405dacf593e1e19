/*
 * Turns pasted lines into cells of the view and a selected block into lines to copy, without
 * touching a model. PlacePaste first has NamedColumns decide whether the first line is a header,
 * then checks that the rest fits and collects the fields with their targets. Nothing is stored
 * here, so a refusal on a late line leaves the table as it was. CopiedLines heads whole rows with
 * the full column names, which a later paste recognises.
 */
#include "ui/tables/pasted_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace rinkedit {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("PastedText", text);
}

Refusal Refused(const QString& reason) {
  return {Tr("Paste refused"), reason};
}

// The columns a first line names, -1 for a field naming none; nothing when
// the line is no line of names.
std::optional<std::vector<int>> NamedColumns(const QStringList& first, const TableColumns& columns,
                                             QStringList& skipped) {
  std::vector<int> named;
  int known = 0;
  bool numbers = false;  // a field no column has that reads as a number: a line of values
  // A line of one field names its column whole: a single short text is a value.
  const bool by_part = first.size() > 1;
  for (const QString& field : first) {
    const int column = ColumnNamed(columns, field, by_part);
    named.push_back(column);
    if (column >= 0) {
      ++known;
    } else if (!field.trimmed().isEmpty()) {
      skipped << QStringLiteral("\"%1\"").arg(field.trimmed());
      bool number = false;
      static_cast<void>(field.trimmed().toDouble(&number));
      numbers = numbers || number;
    }
  }
  // Half is enough: 2 known fields of 4 make a header, 2 of 5 do not (4 < 5). Empty fields count
  // in the total, and a single unknown number makes the line data.
  if (known == 0 || numbers || known * 2 < static_cast<int>(first.size())) {
    // The unknown fields were data after all and must not be reported as skipped columns.
    skipped.clear();
    return std::nullopt;
  }
  return named;
}

}  // namespace

int ColumnNamed(const TableColumns& columns, const QString& field, bool by_part) {
  const QString name = field.trimmed();
  if (name.isEmpty()) return -1;
  // Whole names are tried over all columns first, so an exact name wins even where it also starts
  // a word of another column.
  for (int column = 0; column < columns.count; ++column) {
    if (columns.name(column).compare(name, Qt::CaseInsensitive) == 0) return column;
  }
  // A part is the start of a word of the name ("pos", "str", "def"), of two
  // letters or more: a number or a letter is a pasted value, never a column.
  if (!by_part || name.size() < 2 || !name.front().isLetter()) return -1;
  int found = -1;
  for (int column = 0; column < columns.count; ++column) {
    const QStringList words = columns.name(column).split(QLatin1Char(' '));
    const bool starts = std::any_of(words.begin(), words.end(), [&name](const QString& word) {
      return word.startsWith(name, Qt::CaseInsensitive);
    });
    if (!starts) continue;
    if (found >= 0) return -1;  // a part several columns share
    found = column;
  }
  return found;
}

Answer<PlacedPaste> PlacePaste(std::vector<QStringList> lines, const TableColumns& columns,
                               int view_rows, const QModelIndex& anchor) {
  PlacedPaste placed;
  if (lines.empty()) return placed;
  const std::optional<std::vector<int>> named =
      NamedColumns(lines.front(), columns, placed.skipped);
  // The header is taken off before the counts below, so a header alone passes with nothing to
  // place.
  if (named) lines.erase(lines.begin());
  const int first_row = anchor.isValid() ? anchor.row() : 0;
  const int first_column = anchor.isValid() ? anchor.column() : 0;
  // With 28 rows in view and the anchor in row 25, three lines fit (25 + 3 = 28) and a fourth is
  // refused.
  if (first_row + static_cast<int>(lines.size()) > view_rows) {
    return Refused(Tr("Nothing was pasted: the text has %1 rows, and the table shows %2 from the "
                      "current row down.")
                       .arg(lines.size())
                       .arg(view_rows - first_row));
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int view_row = first_row + static_cast<int>(line);
    const QStringList& fields = lines[line];
    // Only a paste without a header is limited by width, and there no line was taken off, so line
    // + 1 is the line's number in the text as passed in.
    if (!named && first_column + fields.size() > columns.count) {
      return Refused(Tr("Nothing was pasted: line %1 of the text has %2 cells, and the table has "
                        "%3 from the current column to the right.")
                         .arg(line + 1)
                         .arg(fields.size())
                         .arg(columns.count - first_column));
    }
    for (qsizetype field = 0; field < fields.size(); ++field) {
      const auto at = static_cast<std::size_t>(field);
      if (named && at >= named->size()) break;
      const int column = named ? (*named)[at] : first_column + static_cast<int>(field);
      // Fields under a header that names no column hold -1 and are dropped here.
      if (column >= 0) placed.fields.push_back({view_row, column, fields[field]});
    }
  }
  return placed;
}

QString PasteNote(const QStringList& skipped, const QStringList& notes) {
  QStringList said = notes;
  if (!skipped.isEmpty()) {
    said.prepend(Tr("skipped the pasted columns %1: the table has no such column")
                     .arg(skipped.join(QStringLiteral(", "))));
  }
  if (said.isEmpty()) return {};
  return Tr("Pasted; ") + said.join(QStringLiteral("; "));
}

std::vector<QStringList> CopiedLines(const CellBlock& block, const TableColumns& columns,
                                     const std::function<QString(int view_row, int column)>& text) {
  std::vector<QStringList> lines;
  if (block.whole_rows) {
    QStringList names;
    for (int column = block.left; column <= block.right; ++column) names << columns.name(column);
    lines.push_back(names);
  }
  // The block's edges are inclusive, so a single cell gives one data line of one field.
  for (int row = block.top; row <= block.bottom; ++row) {
    QStringList fields;
    for (int column = block.left; column <= block.right; ++column) fields << text(row, column);
    lines.push_back(fields);
  }
  return lines;
}

}  // namespace rinkedit
