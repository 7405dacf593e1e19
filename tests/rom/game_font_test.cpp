/*
 * Checks which characters InGameFont accepts, and that CommentFilter puts one space for a
 * character outside its own set, so the text keeps its length.
 */
#include "rom/game_font.h"

#include <gtest/gtest.h>

#include <string>

namespace rinkedit {
namespace {

TEST(GameFont, DrawsDigitsLettersAndAFewMarks) {
  for (const char c : std::string("09AZaz'-!,. ")) EXPECT_TRUE(InGameFont(c)) << c;
  // The length is given because the text holds a NUL, where a plain C string would end.
  for (const char c : std::string("#:%\"?/@[`{~\t\0\x7F\xC9\xE9", 16)) {
    EXPECT_FALSE(InGameFont(c)) << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(CommentFilter, KeepsItsSetAndBlanksTheRest) {
  EXPECT_EQ(CommentFilter("It's 3-1, a win! Yes."), "It's 3-1, a win! Yes.");
  EXPECT_EQ(CommentFilter("No #1: 100%"), "No  1  100 ");
  EXPECT_EQ(CommentFilter(std::string("caf\xE9\ttab\0x", 10)), "caf  tab x");
  EXPECT_EQ(CommentFilter(""), "");
}

}  // namespace
}  // namespace rinkedit
