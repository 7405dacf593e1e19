/*
 * Converts between field texts and stored values, one byte to one Latin-1 character. Input is cut
 * rather than refused: a number to its longest readable prefix, a text at its limit or first NUL.
 */
#include "ui/edit/field_text.h"

#include <charconv>
#include <limits>

namespace rinkedit {
namespace {

// ASCII digits only: QChar's own isDigit also accepts other scripts' digits, which toLatin1 cannot
// carry over.
bool IsDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

double LenientNumber(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // The longest prefix of the form digits[.digits][e[sign]digits], in ASCII.
  std::string number;
  bool any_digit = false;
  while (i < n && IsDigit(text[i])) number += text[i++].toLatin1(), any_digit = true;
  if (i < n && text[i] == QLatin1Char('.')) {
    number += '.';
    ++i;
    while (i < n && IsDigit(text[i])) number += text[i++].toLatin1(), any_digit = true;
  }
  // Digits on either side of the point will do: ".5" reads as 0.5, while "." or "-" alone gives 0.
  if (!any_digit) return 0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    // The exponent is collected apart and joined only once a digit follows, so "2e+" reads as 2.
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
      exponent += text[j++].toLatin1();
    }
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) exponent += text[j++].toLatin1();
      number += exponent;
    }
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars leaves the value untouched when out of range, so it is chosen here: "1e999" gives
  // infinity, "1e-999" gives 0.
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: which one the exponent's sign tells.
    const bool tiny = number.find("e-") != std::string::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

QString TwoDigits(int value) {
  // Cutting 107 to its last two characters would show "07".
  if (value >= 100) return QString::number(value);
  return (QLatin1String("0") + QString::number(value)).right(2);
}

QString StoredValueText(int value) {
  return QStringLiteral("[%1]").arg(value);
}

QString ShownText(std::string_view bytes) {
  const std::size_t end = bytes.find('\0');
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string StoredText(const QString& text, std::size_t limit) {
  // The limit is compared unsigned, before the cast, because the default npos does not fit a
  // qsizetype. The cut comes before the conversion, which gives one byte for each UTF-16 unit
  // kept.
  const QByteArray bytes =
      text.left(limit > static_cast<std::size_t>(text.size()) ? text.size()
                                                              : static_cast<qsizetype>(limit))
          .toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace rinkedit
