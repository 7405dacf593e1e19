#include "rom/store_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rinkedit {
namespace {

TEST(StoreRules, NamesAreCutToTheirLimitAndUpperCased) {
  EXPECT_EQ(UpperCased("abc xyz \xE9\xF7\xFE\xFF\xDF-1"), "ABC XYZ \xC9\xF7\xDE\xFF\xDF-1");
  EXPECT_EQ(StoredTeamName("harbour city fc"), "HARBOUR CITY");
  EXPECT_EQ(StoredTeamName("north"), "NORTH");
  EXPECT_EQ(StoredPlayerName("\"ace\" komar-smith jr"), "\"ACE\" KOMAR-SMI");
  EXPECT_EQ(StoredPlayerName(""), "");
  EXPECT_EQ(StoredFranchise("Harbour City Flyers"), "Harbour City ");
}

// A comment is cut to 29 characters first, so a character the filter blanks
// never pulls a later one in.
TEST(StoreRules, CommentsAreCutThenFiltered) {
  EXPECT_EQ(StoredComment("Top #1 line, 100% effort! and then some"),
            "Top  1 line, 100  effort! and");
  EXPECT_EQ(StoredComment(std::string("a\0b", 3)), "a b");
}

TEST(StoreRules, NumbersRoundHalfToEvenAndStatsClampToTheirLimit) {
  const std::pair<double, double> halves[] = {{12.5, 12}, {13.5, 14}, {0.5, 0}, {-0.5, 0},
                                              {-1.5, -2}, {2.4, 2},   {2.6, 3}, {7, 7}};
  for (const auto& [value, rounded] : halves) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
  EXPECT_EQ(RoundAndClamp(1e300, 0, 255), 255);
  EXPECT_EQ(RoundAndClamp(-INFINITY, 0, 255), 0);
  EXPECT_EQ(RoundAndClamp(INFINITY, 0, 254), 254);
  EXPECT_EQ(RoundAndClamp(NAN, 0, 255), 0);
  // Stat 1 stops below the byte that ends a roster.
  EXPECT_EQ(StoredStat(300, 1), 254);
  EXPECT_EQ(StoredStat(254.5, 1), 254);
  EXPECT_EQ(StoredStat(254.5, 2), 254);
  EXPECT_EQ(StoredStat(255.4, 2), 255);
  EXPECT_EQ(StoredStat(-3, 2), 0);
  EXPECT_EQ(StoredStat(NAN, 3), 0);
}

// What each rule changed is said in the league's words, the stored value last.
TEST(StoreRules, AValueStoredOtherwiseThanGivenIsSaid) {
  const struct {
    const char* field;
    std::string given;
    std::string stored;
    std::string said;
  } cases[] = {
      {"team name", "Frostbite Hawks", StoredTeamName("Frostbite Hawks"),
       "team name cut to 12 characters and upper-cased: FROSTBITE HA"},
      {"team name", "FROSTBITE HAWKS", StoredTeamName("FROSTBITE HAWKS"),
       "team name cut to 12 characters: FROSTBITE HA"},
      {"player name", "a. berg", StoredPlayerName("a. berg"), "player name upper-cased: A. BERG"},
      {"franchise", "Harbour City Flyers", StoredFranchise("Harbour City Flyers"),
       "franchise cut to 13 characters: Harbour City "},
      {"comment 2", "Top #1, 100%!", StoredComment("Top #1, 100%!"),
       "comment 2: \"#\" and \"%\" made spaces: Top  1, 100 !"},
      {"comment 1", "a" + std::string(30, '#'), StoredComment("a" + std::string(30, '#')),
       "comment 1 cut to 29 characters, \"#\" made spaces: a" + std::string(28, ' ')},
      {"team name", "NORTH", StoredTeamName("NORTH"), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextNote(c.field, c.given, c.stored), c.said) << c.given;
  }
  EXPECT_EQ(NumberNote("stat 2", 300, StoredStat(300, 2)), "stat 2 clamped to 255");
  EXPECT_EQ(NumberNote("stat 2", 254.5, StoredStat(254.5, 2)), "");
}

}  // namespace
}  // namespace rinkedit
