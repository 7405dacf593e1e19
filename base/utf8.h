// Well-formed UTF-8, as the file formats and the display of text check it.
#pragma once

#include <cstddef>
#include <string_view>

namespace rinkedit {

// The length (1 to 4 bytes) of the well-formed UTF-8 character at the start
// of `text`, and its code point; 0 when the text is empty or does not start
// with one (a stray continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, a character cut off by the end).
std::size_t Utf8CharacterLength(std::string_view text, char32_t& code_point);

// Where the first byte that is not part of well-formed UTF-8 stands, or npos
// when the whole text is UTF-8.
std::size_t FirstNonUtf8Byte(std::string_view text);

}  // namespace rinkedit
