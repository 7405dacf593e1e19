/*
 * Turns text and numbers a user gives into the form the model stores, and words a note when the
 * two differ. The Stored functions cut text to its limit and then change its case or filter it;
 * numbers are rounded first and clamped after. TextNote and NumberNote work out what happened by
 * comparing the given value with the stored one.
 */
#include "rom/store_rules.h"

#include <cmath>
#include <string>
#include <vector>

#include "rom/game_font.h"
#include "rom/league_rules.h"

namespace rinkedit {

std::string UpperCased(std::string text) {
  for (char& c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the second range. 0xE9
    // becomes 0xC9; 0xF7 is left alone, being the division sign in Latin-1.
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

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Clamps while still a double, because converting one outside int's range is undefined.
int RoundAndClamp(double value, int low, int high) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= low)) return low;  // also catches NaN
  if (rounded > high) return high;
  return static_cast<int>(rounded);
}

std::uint8_t StoredStat(double value, int stat) {
  return static_cast<std::uint8_t>(RoundAndClamp(value, 0, StatLimit(stat)));
}

std::string TextNote(std::string_view field, std::string_view given, std::string_view stored) {
  if (given == stored) return {};
  std::vector<std::string> done;
  if (given.size() > stored.size()) {
    done.push_back("cut to " + std::to_string(stored.size()) + " characters");
  }
  // The rules keep the length of what they keep: a character that differs was
  // upper-cased, or made a space by the comment filter.
  bool upper_cased = false;
  std::string blanked;
  // Compares position by position over the shared length; each blanked character is listed once.
  for (std::size_t i = 0; i < stored.size() && i < given.size(); ++i) {
    if (given[i] == stored[i]) continue;
    if (stored[i] != ' ') {
      upper_cased = true;
    } else if (blanked.find(given[i]) == std::string::npos) {
      blanked += given[i];
    }
  }
  if (upper_cased) done.push_back("upper-cased");
  if (!blanked.empty()) {
    std::string quoted;
    for (std::size_t i = 0; i < blanked.size(); ++i) {
      if (i != 0) quoted += i + 1 == blanked.size() ? " and " : ", ";
      quoted += '"' + std::string(1, blanked[i]) + '"';
    }
    done.push_back(quoted + " made spaces");
  }
  std::string note(field);
  // A cut and a case change read as "cut to 10 characters and upper-cased"; a list after another
  // change is joined by a comma.
  for (std::size_t i = 0; i < done.size(); ++i) {
    // "cut ..." and "upper-cased" follow the field; a list of characters after a colon.
    const bool listed = done[i].front() == '"';
    note += i == 0 ? (listed ? ": " : " ") : (i + 1 == done.size() && !listed ? " and " : ", ");
    note += done[i];
  }
  return note + ": " + std::string(stored);
}

std::string NumberNote(std::string_view field, double given, int stored) {
  const double rounded = RoundHalfEven(given);
  // Compares with the rounded value, so rounding alone gives no note: 7.4 stored as 7 is silent.
  if (rounded == stored) return {};
  return std::string(field) + " clamped to " + std::to_string(stored);
}

}  // namespace rinkedit
