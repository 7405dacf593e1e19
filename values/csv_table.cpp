/*
 * Splits CSV text into records in one forward pass over its bytes, and quotes a single field for
 * writing. ReadCsv refuses UTF-16 first, drops a byte order mark, takes the separator from a
 * "sep=" line or else from counts in the first record, then builds the records field by field.
 * Whether the bytes are UTF-8 is asked only after the split, when a bad byte can be named by its
 * field. The first problem found ends the reading and no records are returned.
 */
#include "values/csv_table.h"

#include <cstdio>
#include <optional>

#include "base/utf8.h"
#include "values/spreadsheet_problems.h"

namespace rinkedit {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A CR counts only with an LF after it; a lone CR stays in the field as data. `i` must be below
// text.size().
bool IsLineEnd(std::string_view text, std::size_t i) {
  return text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// The line "sep=X" that names the separator, when the text begins with one:
// X, and where the records begin after it.
struct SeparatorLine {
  char separator;
  std::size_t records_at;
};
std::optional<SeparatorLine> SeparatorLineOf(std::string_view text) {
  constexpr std::string_view kSep = "sep=";
  if (text.size() < kSep.size() + 1) return std::nullopt;
  // Setting bit 0x20 lowers A to Z and leaves '=' (0x3D) alone, which has the bit already.
  for (std::size_t i = 0; i < kSep.size(); ++i) {
    if ((text[i] | 0x20) != kSep[i]) return std::nullopt;  // any case: "SEP=;"
  }
  const char separator = text[kSep.size()];
  const std::size_t end = kSep.size() + 1;
  if (separator == '"' || separator == '\r' || separator == '\n') return std::nullopt;
  if (end == text.size()) return SeparatorLine{separator, end};
  // With more after X, as in "sep=;a", the line is an ordinary first record.
  if (!IsLineEnd(text, end)) return std::nullopt;
  return SeparatorLine{separator, end + (text[end] == '\r' ? 2 : 1)};
}

// The comma, semicolon or tab the first record holds most often outside quotes.
char SeparatorOfFirstRecord(std::string_view text) {
  std::size_t commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && (quoted || !IsLineEnd(text, i)); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;  // a doubled quote turns it off and on again
    if (quoted) continue;
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  // A tie with the commas goes to the comma; semicolons tied with tabs above the commas win: 1
  // comma, 3 semicolons and 3 tabs give ';'.
  if (semicolons > commas && semicolons >= tabs) return ';';
  if (tabs > commas && tabs > semicolons) return '\t';
  return ',';
}

std::string HexByte(unsigned char byte) {
  char hex[4];
  std::snprintf(hex, sizeof hex, "%02X", byte);
  return hex;
}

// UTF-16 text, by its byte order mark or the NUL beside its first character.
std::optional<CoreError> Utf16(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const auto first = static_cast<unsigned char>(text[0]);
  const auto second = static_cast<unsigned char>(text[1]);
  // A first letter A is 41 00 or 00 41 in UTF-16; two NULs match neither pattern.
  const bool utf16 = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF) ||
                     (first != 0 && second == 0) || (first == 0 && second != 0);
  if (!utf16) return std::nullopt;
  return CoreError{.problem = values_problem::kCsvUtf16,
                   .where = {.line = 1},
                   .text = HexByte(first) + " " + HexByte(second)};
}

// The first field of `records` that is no UTF-8, named by its line and column.
std::optional<CoreError> NotUtf8(const std::vector<CsvRecord>& records) {
  for (const CsvRecord& record : records) {
    for (std::size_t f = 0; f < record.fields.size(); ++f) {
      const std::string_view field = record.fields[f];
      const std::size_t at = FirstNonUtf8Byte(field);
      if (at == std::string_view::npos) continue;
      int line = record.line;
      for (std::size_t i = 0; i < at; ++i) line += field[i] == '\n';
      return CoreError{.problem = values_problem::kCsvNotUtf8,
                       .where = {.line = line, .column = static_cast<int>(f) + 1},
                       .text = HexByte(static_cast<unsigned char>(field[at]))};
    }
  }
  return std::nullopt;
}

}  // namespace

CoreResult<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
  if (std::optional<CoreError> utf16 = Utf16(text)) return std::move(*utf16);
  // Goes before the search for "sep=" and for an opening quote, which both look at the very first
  // byte.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<CsvRecord> records;
  std::size_t i = 0;
  int line = 1;
  char separator;
  if (const std::optional<SeparatorLine> named = SeparatorLineOf(text)) {
    separator = named->separator;
    i = named->records_at;
    line = 2;
  } else {
    separator = SeparatorOfFirstRecord(text);
  }
  // After a final line break nothing is left, so no empty record follows; an empty line in between
  // gives a record of one empty field. Text ending in a separator, "a,", still gets its last empty
  // field, as the inner loop runs once more.
  while (i < text.size()) {
    CsvRecord record{line, {}};
    bool record_done = false;
    while (!record_done) {
      std::string field;
      // A quote opens a quoted field only as its first byte; in ab"c it is data.
      if (i < text.size() && text[i] == '"') {
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            return CoreError{.problem = values_problem::kCsvQuoteOpen, .where = {.line = opened}};
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
              continue;
            }
            break;
          }
          // Counting LF alone counts a CRLF inside quotes once.
          if (c == '\n') ++line;
          field += c;
        }
        if (i < text.size() && text[i] != separator && !IsLineEnd(text, i)) {
          return CoreError{.problem = values_problem::kCsvTextAfterQuote, .where = {.line = line}};
        }
      } else {
        while (i < text.size() && text[i] != separator && !IsLineEnd(text, i)) field += text[i++];
      }
      record.fields.push_back(std::move(field));
      if (i >= text.size()) {
        record_done = true;
      } else if (text[i] == separator) {
        ++i;
      } else {
        i += text[i] == '\r' ? 2 : 1;
        ++line;
        record_done = true;
      }
    }
    records.push_back(std::move(record));
  }
  if (std::optional<CoreError> not_utf8 = NotUtf8(records)) return std::move(*not_utf8);
  return records;
}

// An empty text comes out empty and unquoted; a "b" becomes "a ""b""" with each inner quote
// doubled.
std::string CsvField(std::string_view text) {
  const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace rinkedit
