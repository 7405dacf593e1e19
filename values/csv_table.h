// Comma-separated text as RFC 4180 has it, the way spreadsheet programs write
// it: fields split at commas, records at CRLF or LF; a field in double quotes
// may hold commas, line breaks and doubled quotes (""), and its quotes are
// taken off. A UTF-8 byte order mark before the first record is skipped; a
// final line break ends the last record and makes no empty one. Fields are
// bytes as they stand (no blanks trimmed, no encoding changed).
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
// end of the text, or a character after a closing quote other than a comma or
// a line end.
CoreResult<std::vector<CsvRecord>> ReadCsv(std::string_view text);

// One field as CSV writes it: quoted when it holds a comma, a quote, a line
// break or blanks at either end, with its quotes doubled.
std::string CsvField(std::string_view text);

}  // namespace rinkedit
