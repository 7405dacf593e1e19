#include "edit/typed_text.h"

#include <cstddef>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

#include "rom/store_rules.h"

namespace rinkedit {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number the lenient reading finds at the start of `typed`, if any.
std::optional<double> LeadingNumber(std::string_view typed) {
  std::size_t i = 0;
  const std::size_t n = typed.size();
  while (i < n && (typed[i] == ' ' || typed[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (typed[i] == '+' || typed[i] == '-')) negative = typed[i++] == '-';
  // The longest prefix of the form digits[.digits][e[sign]digits].
  std::string number;
  bool any_digit = false;
  while (i < n && IsDigit(typed[i])) number += typed[i++], any_digit = true;
  if (i < n && typed[i] == '.') {
    number += typed[i++];
    while (i < n && IsDigit(typed[i])) number += typed[i++], any_digit = true;
  }
  if (!any_digit) return std::nullopt;
  if (i < n && (typed[i] == 'e' || typed[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < n && (typed[j] == '+' || typed[j] == '-')) exponent += typed[j++];
    if (j < n && IsDigit(typed[j])) {
      while (j < n && IsDigit(typed[j])) exponent += typed[j++];
      number += exponent;
    }
  }
  // Read in the classic locale, whatever the program's is (a decimal point, not
  // a comma); a stream, as libc++ 14 has no from_chars for doubles.
  std::istringstream stream(number);
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  if (stream.fail()) {
    // Too large or too small for a double: which one the exponent's sign tells.
    value = number.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

}  // namespace

double LenientNumber(std::string_view typed) {
  return LeadingNumber(typed).value_or(0);
}

std::string TypedNumberNote(std::string_view field, std::string_view typed, int stored) {
  const std::optional<double> number = LeadingNumber(typed);
  if (number) return NumberNote(field, *number, stored);
  const std::string_view shown = WithoutBlanks(typed);
  if (shown.empty()) return std::string(field) + " left empty: stored as " + std::to_string(stored);
  return std::string(field) + ": \"" + std::string(shown) + "\" is no number: stored as " +
         std::to_string(stored);
}

std::string ModelText(std::u32string_view typed) {
  std::string bytes;
  bytes.reserve(typed.size());
  for (const char32_t c : typed) bytes += c <= 0xFF ? static_cast<char>(c) : '?';
  return bytes;
}

}  // namespace rinkedit
