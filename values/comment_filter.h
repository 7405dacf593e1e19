// CommentFilter: the characters a team's comment line may hold. Used by the
// team page when a comment is typed and by the values file reader on import.
#pragma once

#include <string>
#include <string_view>

namespace rinkedit {

// Keeps digits, A-Z, a-z, the apostrophe, hyphen, exclamation mark, comma, full
// stop and space; every other byte (accented letters, control characters, NUL)
// becomes a space. Bytes are compared by code, case is kept, and the result has
// the length of `text`. Cutting to the ROM's 29 characters is the caller's job.
std::string CommentFilter(std::string_view text);

}  // namespace rinkedit
