/*
 * Decodes one character from its lead byte and continuation bytes, then checks the resulting
 * value; the scan over a whole text repeats this step until it fails or the text ends.
 */
#include "base/utf8.h"

namespace rinkedit {

std::size_t Utf8CharacterLength(std::string_view text, char32_t& code_point) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t lowest;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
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
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  if (code_point < lowest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return 0;
  }
  return length;
}

std::size_t FirstNonUtf8Byte(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t code_point;
    const std::size_t length = Utf8CharacterLength(text.substr(i), code_point);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

}  // namespace rinkedit
