// Tab-separated text, as a spreadsheet puts cells on the clipboard and takes
// them from it: the text the Roster and League tables copy and paste in every
// front end. Fields are bytes as they come (UTF-8 or the model's Latin-1);
// only tabs, line breaks and double quotes mean anything here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rinkedit {

// Lines of fields.
using TextLines = std::vector<std::vector<std::string>>;

// Fields split at tabs, lines at "\n", "\r\n" or "\r"; a final line break ends
// the last line; a field that begins with a double quote may hold tabs, line
// breaks and doubled quotes up to its closing quote.
TextLines ParseTabSeparated(std::string_view text);
// The reverse, for copying: lines joined by "\n", fields by tabs.
std::string ToTabSeparated(const TextLines& lines);

}  // namespace rinkedit
