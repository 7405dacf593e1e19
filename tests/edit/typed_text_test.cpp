// Reading what was typed: the lenient number and the model's bytes of a text.
#include "edit/typed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rinkedit {
namespace {

// Spaces and tabs before the number are skipped, a line break is not, so "\n12" reads as 0. An
// exponent counts only with digits after it: "1e" stops at 1. Reading ends at the first character
// that doesn't fit, which makes "0x10" 0 and "1,5" 1.
TEST(TypedTextTest, ANumberIsTheLongestNumberTheTextBeginsWith) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12},     {" \t-5", -5}, {"+7", 7},     {" 12.5kg", 12.5}, {"1e2", 100}, {"1e", 1},
      {"2E-1x", 0.2}, {".5", 0.5},   {"5.", 5},     {"", 0},           {"abc", 0},   {"-", 0},
      {" . ", 0},     {"\n12", 0},   {"1e-999", 0}, {"1,5", 1},        {"١٢", 0},    {"0x10", 0}};
  for (const auto& [typed, number] : cases) EXPECT_EQ(LenientNumber(typed), number) << typed;
  // Too large a number comes back as infinity with its sign, not as 0.
  EXPECT_TRUE(std::isinf(LenientNumber("9e999")));
  EXPECT_EQ(LenientNumber("-9e999"), -INFINITY);
}

// One question mark stands for one code point, so the emoji becomes a single "?".
TEST(TypedTextTest, ATextKeepsLatin1AndStoresAQuestionMarkForOtherLetters) {
  EXPECT_EQ(ModelText(U"Åsa Ørn"), "\xC5sa \xD8rn");
  EXPECT_EQ(ModelText(U"Ωmega 😀"), "?mega ?");
  EXPECT_EQ(ModelText(U""), "");
}

// An empty note means nothing to say: dropping a fraction or trailing letters stays silent.
TEST(TypedTextTest, ANumberStoredOtherwiseThanTypedIsSaid) {
  const struct {
    const char* typed;
    int stored;
    const char* said;
  } cases[] = {
      {"300", 254, "stat 1 clamped to 254"},
      {"-5", 0, "stat 1 clamped to 0"},
      {"9e999", 254, "stat 1 clamped to 254"},
      {"12.5", 12, ""},  // rounded, as typed numbers always are
      {" 40kg", 40, ""},
      {"abc", 0, "stat 1: \"abc\" is no number: stored as 0"},
      {" \t", 0, "stat 1 left empty: stored as 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TypedNumberNote("stat 1", c.typed, c.stored), c.said) << c.typed;
}

}  // namespace
}  // namespace rinkedit
