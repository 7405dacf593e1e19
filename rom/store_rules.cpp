#include "rom/store_rules.h"

#include <cmath>

#include "rom/game_font.h"
#include "rom/league_rules.h"

namespace rinkedit {

std::string UpperCased(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
      c = static_cast<char>(byte - 0x20);
    }
  }
  return text;
}

std::string StoredTeamName(std::string_view text) {
  return UpperCased(std::string(text.substr(0, kTeamNameLimit)));
}

std::string StoredFranchise(std::string_view text) {
  return std::string(text.substr(0, kFranchiseLimit));
}

std::string StoredComment(std::string_view text) {
  // Cut first, then filter: the filter keeps the length.
  return CommentFilter(text.substr(0, kCommentLimit));
}

std::string StoredPlayerName(std::string_view text) {
  return UpperCased(std::string(text.substr(0, kPlayerNameLimit)));
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int RoundAndClamp(double value, int low, int high) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= low)) return low;  // also catches NaN
  if (rounded > high) return high;
  return static_cast<int>(rounded);
}

std::uint8_t StoredStat(double value, int stat) {
  return static_cast<std::uint8_t>(RoundAndClamp(value, 0, StatLimit(stat)));
}

}  // namespace rinkedit
