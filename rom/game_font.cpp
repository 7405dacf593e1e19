/*
 * Tests text byte by byte against a fixed set, without the locale, so an accented letter fails
 * every range and is blanked.
 */
#include "rom/game_font.h"

namespace rinkedit {

bool InGameFont(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' ||
         c == '-' || c == '!' || c == ',' || c == '.' || c == ' ';
}

std::string CommentFilter(std::string_view text) {
  std::string filtered(text);
  for (char& c : filtered) {
    if (!InGameFont(c)) c = ' ';
  }
  return filtered;
}

}  // namespace rinkedit
