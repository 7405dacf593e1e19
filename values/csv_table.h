// Comma-separated text as RFC 4180 has it, the way spreadsheet programs write
// it: fields split at the separator, records at CRLF or LF; a field in double
// quotes may hold separators, line breaks and doubled quotes (""), and its
// quotes are taken off. A UTF-8 byte order mark before the first record is
// skipped; a final line break ends the last record and makes no empty one.
// Fields are bytes as they stand (no blanks trimmed, no encoding changed).
//
// The separator is a comma, a semicolon (what spreadsheets write where the
// decimal mark is a comma) or a tab: a first line "sep=;" names it, as one
// spreadsheet program writes it (that line is no record), else the one of the
// three that the first record holds most often outside quotes (a comma when
// it holds none, or on a tie). The text must be UTF-8: a file saved in a code
// page (Windows-1252, a spreadsheet's plain "CSV") or as UTF-16 is refused as
// such, saying how to save it as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"

namespace rinkedit {

struct CsvRecord {
  int line = 0;  // the line the record begins on, counted from 1
  std::vector<std::string> fields;
};

// The records of `text`, or where it cannot be read: a quote left open at the
// end of the text, a character after a closing quote other than the separator
// or a line end, a byte that is no UTF-8 (its line and field), UTF-16 text.
CoreResult<std::vector<CsvRecord>> ReadCsv(std::string_view text);

// One field as CSV writes it, for comma-separated text: quoted when it holds
// a comma, a quote, a line break or blanks at either end, with its quotes
// doubled.
std::string CsvField(std::string_view text);

}  // namespace rinkedit
