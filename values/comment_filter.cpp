/*
 * Blanks every byte outside a fixed ASCII set, byte for byte, so a letter stored as two UTF-8
 * bytes comes out as two spaces.
 */
#include "values/comment_filter.h"

namespace rinkedit {
namespace {

constexpr bool Allowed(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' ||
         c == '-' || c == '!' || c == ',' || c == '.' || c == ' ';
}

}  // namespace

std::string CommentFilter(std::string_view text) {
  std::string filtered(text);
  for (char& c : filtered) {
    if (!Allowed(static_cast<unsigned char>(c))) c = ' ';
  }
  return filtered;
}

}  // namespace rinkedit
