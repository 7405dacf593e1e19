/*
 * Widens each byte from 0x80 up into a two-byte UTF-8 sequence and copies the others unchanged.
 */
#include "cli/json_text.h"

namespace rinkedit::cli {

std::string BytesAsCodePoints(const std::string& bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8.push_back(c);
    } else {
      // 0xE9 becomes 0xC3 0xA9: top two bits, then low six.
      utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return utf8;
}

}  // namespace rinkedit::cli
