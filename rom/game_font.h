// The characters the game's font draws, and the comment filter that keeps a
// comment line to them. The check names the characters a name lacks; the team
// page and the values import store comments through the filter.
#pragma once

#include <string>
#include <string_view>

namespace rinkedit {

// Digits, A-Z, a-z, the apostrophe, hyphen, exclamation mark, comma, full stop
// and space. Bytes are compared by code.
bool InGameFont(char c);

// Every byte the font does not draw (accented letters, control characters, NUL)
// becomes a space; case is kept, and the result has the length of `text`.
// Cutting to the ROM's 29 characters is the caller's job.
std::string CommentFilter(std::string_view text);

}  // namespace rinkedit
