// Tab-separated text, as a spreadsheet puts cells on the clipboard and takes
// them from it: the text the tables of players copy and paste.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace rinkedit {

// Lines of fields: fields split at tabs, lines at "\n" or "\r\n"; a final
// line break ends the last line; a field in double quotes may hold tabs, line
// breaks and doubled quotes.
std::vector<QStringList> ParseTabSeparated(const QString& text);
// The reverse, for copying: lines joined by "\n", fields by tabs.
QString ToTabSeparated(const std::vector<QStringList>& lines);

}  // namespace rinkedit
