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

}  // namespace
}  // namespace rinkedit
