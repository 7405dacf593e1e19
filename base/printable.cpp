/*
 * Walks the text once from front to back and builds a new string, taking one ASCII byte or one
 * whole UTF-8 character at a time. Printable settles ASCII itself and asks Utf8Length about the
 * rest; the length it returns is how far the loop advances, while 0 sends a single byte to
 * AppendEscaped.
 */
#include "base/printable.h"

#include <cstdint>

namespace rinkedit {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 15]);
}

// The length of the well-formed UTF-8 character at the start of `text` (2 to
// 4 bytes: no overlong form, no surrogate, nothing past U+10FFFF), or 0.
std::size_t Utf8Length(std::string_view text, std::uint32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  std::uint32_t lowest;
  // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2. A stray
  // continuation byte (0x80 to 0xBF) matches no branch and gives 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = 0x10000;
    code_point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  // The lead alone can't rule these out: E0 9F BF decodes to 0x7FF, below 0x800, and F4 90 80 80
  // to 0x110000.
  if (code_point < lowest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return 0;
  }
  return length;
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
    std::uint32_t code_point = 0;
    const std::size_t length = Utf8Length(text.substr(i), code_point);
    if (length == 0) {
      AppendEscaped(out, byte);
      // Only the bad byte is passed over, so in E2 41 the "A" is still kept.
      ++i;
    } else if (code_point <= 0x9F) {  // a C1 control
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
