/*
 * Parsing walks the text once, building a field, then a line, then the list; writing only joins.
 * The writer adds no quotes, so a field reads back unchanged only if it holds no tab or line break
 * and does not begin with a quote.
 */
#include "ui/tables/tab_separated.h"

namespace rinkedit {

std::vector<QStringList> ParseTabSeparated(const QString& text) {
  std::vector<QStringList> lines;
  QStringList fields;
  QString field;
  bool quoted = false;
  bool any = false;  // something since the last line break
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        // Inside quotes a doubled quote stands for one: "a""b" gives a"b.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    // Only a quote at the start of a field opens quoting; in 5"6 it is plain text.
    if (c == QLatin1Char('"') && field.isEmpty()) {
      quoted = true;
      any = true;
    } else if (c == QLatin1Char('\t')) {
      fields << field;
      field.clear();
      any = true;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      fields << field;
      lines.push_back(fields);
      fields.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // Text without a final break still yields its last line; "a\n" gives one line, and empty text
  // none.
  if (any) {
    fields << field;
    lines.push_back(fields);
  }
  return lines;
}

QString ToTabSeparated(const std::vector<QStringList>& lines) {
  QStringList joined;
  for (const QStringList& fields : lines) joined << fields.join(QLatin1Char('\t'));
  return joined.join(QLatin1Char('\n'));
}

}  // namespace rinkedit
