/*
 * Reads and compares cell text character by character, without changing the text. Only TrimmedCell
 * allows for surrounding blanks, so a caller trims before using the other tests.
 */
#include "edit/cell_text.h"

#include <cctype>

namespace rinkedit {
namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// std::isdigit is undefined for a negative char, hence the cast.
bool Digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string_view TrimmedCell(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsNumberText(std::string_view text) {
  std::size_t i = 0;
  // Moves i past a run of digits and returns its length, 0 for none.
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && Digit(text[i])) ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  if (count == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

bool IsWholeNumber(std::string_view text, int& value) {
  // Four digits keep the value within 9999, so the int cannot overflow.
  if (text.empty() || text.size() > 4) return false;
  // Written before the digits are checked: "12a" returns false and leaves 12 in value.
  value = 0;
  for (const char c : text) {
    if (!Digit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool StartsAnyCase(std::string_view text, std::string_view start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(start[i]))) {
      return false;
    }
  }
  return true;
}

bool SameAnyCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsAnyCase(a, b);
}

}  // namespace rinkedit
