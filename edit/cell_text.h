// How a text typed or pasted into a cell of the Roster or League table reads,
// before any rule of the cell's kind: the blanks around it, whether it is a
// number, and names compared whatever their case (ASCII letters; the names
// of columns and list entries are ASCII).
#pragma once

#include <string_view>

namespace rinkedit {

// `text` without the blanks (space, tab, line breaks) around it.
std::string_view TrimmedCell(std::string_view text);

// A whole text that is one number: an optional sign, digits with an optional
// fraction, an optional exponent, and nothing else.
bool IsNumberText(std::string_view text);

// A whole text of 1 to 4 digits, and its value.
bool IsWholeNumber(std::string_view text, int& value);

// True when `text` begins with `start`, whatever the case of either.
bool StartsAnyCase(std::string_view text, std::string_view start);
bool SameAnyCase(std::string_view a, std::string_view b);

}  // namespace rinkedit
