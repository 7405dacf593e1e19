/*
 * Copies text piece by piece, keeping what can be shown and writing the rest as \xNN. ASCII is
 * settled byte by byte; anything higher is first measured as a UTF-8 character.
 */
#include "base/printable.h"

#include <cstdint>

#include "base/utf8.h"

namespace rinkedit {
namespace {

// The high four bits pick the first digit and the low four the second: 0x1B gives "\x1B".
void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 15]);
}

}  // namespace

std::string Printable(std::string_view text, LineBreaks line_breaks) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      const bool kept_break = line_breaks == LineBreaks::kKeep && (byte == '\r' || byte == '\n');
      if ((byte >= 0x20 && byte != 0x7F) || kept_break) {
        out.push_back(static_cast<char>(byte));
      } else {
        AppendEscaped(out, byte);
      }
      ++i;
      continue;
    }
    char32_t code_point = 0;
    const std::size_t length = Utf8CharacterLength(text.substr(i), code_point);
    if (length == 0) {
      // Only one byte is consumed, so a valid character right after a stray byte is still
      // recognised.
      AppendEscaped(out, byte);
      ++i;
    } else if (code_point <= 0x9F) {  // a C1 control
      // Each byte is escaped, not the code point: U+0085 becomes "\xC2\x85".
      for (std::size_t k = 0; k < length; ++k) {
        AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
      }
      i += length;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace rinkedit
