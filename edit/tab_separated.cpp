/*
 * Turns clipboard text into lines of fields and back. Parsing is one pass, a character at a time,
 * with a flag for being inside quotes; writing puts separators only between items, so no line
 * break ends the text.
 */
#include "edit/tab_separated.h"

namespace rinkedit {

TextLines ParseTabSeparated(std::string_view text) {
  TextLines lines;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  bool any = false;  // something since the last line break
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += c;
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    // A quote opens quoting only while the field is empty: 5"x keeps its quote as text.
    if (c == '"' && field.empty()) {
      quoted = true;
      any = true;
    } else if (c == '\t') {
      fields.push_back(std::move(field));
      // A moved-from string has no specified value, so it is cleared before reuse.
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      fields.push_back(std::move(field));
      lines.push_back(std::move(fields));
      fields.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // "a\n" gives one line, not two, and empty text none; a last line without a break, or a quote
  // left open, still yields its field.
  if (any) {
    fields.push_back(std::move(field));
    lines.push_back(std::move(fields));
  }
  return lines;
}

std::string ToTabSeparated(const TextLines& lines) {
  std::string joined;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) joined += '\n';
    for (std::size_t field = 0; field < lines[line].size(); ++field) {
      if (field > 0) joined += '\t';
      joined += lines[line][field];
    }
  }
  return joined;
}

}  // namespace rinkedit
