// Reading typed numbers and turning stored values into field texts.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/edit/field_text.h"

namespace rinkedit {
namespace {

// Checks the conversions between field texts and stored values on literal inputs, without a window
// or a model.
TEST(FieldTextTest, LenientNumberReadsTheLeadingNumber) {
  // Reading stops at the first character that can't continue the number: "1,5" gives 1, and "2e"
  // gives 2 because its exponent has no digits.
  const std::pair<const char*, double> cases[] = {
      {"12", 12},  {"  12abc", 12}, {"-5", -5},     {"+7", 7},     {"12.5", 12.5},
      {".5", 0.5}, {"1e2", 100},    {"1E+2x", 100}, {"2e", 2},     {"2e-1", 0.2},
      {"abc", 0},  {"", 0},         {"-", 0},       {".", 0},      {"1,5", 1},
      {"0x10", 0}, {"inf", 0},      {"nan", 0},     {"1e-999", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_DOUBLE_EQ(LenientNumber(QLatin1String(text)), value) << text;
  }
  // The word "inf" reads as 0, but a number too large for a double still becomes infinity.
  EXPECT_TRUE(std::isinf(LenientNumber(QStringLiteral("1e999"))));
}

TEST(FieldTextTest, TwoDigitsKeepsNumbersOf100AndMoreWhole) {
  EXPECT_EQ(TwoDigits(7), QStringLiteral("07"));
  EXPECT_EQ(TwoDigits(0), QStringLiteral("00"));
  EXPECT_EQ(TwoDigits(42), QStringLiteral("42"));
  EXPECT_EQ(TwoDigits(123), QStringLiteral("123"));
}

TEST(FieldTextTest, TextsAreBytesShownUpToTheirNul) {
  // The length of 7 keeps the bytes after the NUL in the string.
  EXPECT_EQ(ShownText(std::string("ONE\0two", 7)), QStringLiteral("ONE"));
  EXPECT_EQ(ShownText("caf\xE9"), QString::fromUtf8("caf\u00e9"));
  // 12 is a limit, not a width to fill: six bytes come back, with "?" for the euro sign.
  EXPECT_EQ(StoredText(QString::fromUtf8("caf\u00e9 \u20ac"), 12), std::string("caf\xE9 ?"));
  EXPECT_EQ(StoredText(QStringLiteral("abcdef"), 4), "abcd");
}

}  // namespace
}  // namespace rinkedit
