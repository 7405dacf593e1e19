// The rules file: every key optional; an unknown key, a wrong type or a
// number out of range is refused, naming it.
#include "rules/rules_file.h"

#include <gtest/gtest.h>

#include <string>

namespace rinkedit {
namespace {

// Feeds JSON text to ParseRulesText and compares the resulting LeagueLimits, or the refusal's
// message, with what is expected. The first test covers both ends of the accepted input, a text
// with all five keys and an empty object; the second goes through texts that must be refused.
TEST(RulesFile, ReadsEveryKeyAndNoneAtAll) {
  const Result<LeagueLimits> all = ParseRulesText(
      R"({"unique_player_names": true, "min_players": 20, "max_players": 26,
          "max_rating": 90, "max_team_skill_total": 250})");
  ASSERT_TRUE(all) << all.error().message;
  LeagueLimits expected;
  expected.unique_player_names = true;
  expected.min_players = 20;
  expected.max_players = 26;
  expected.max_rating = 90;
  expected.max_team_skill_total = 250;
  EXPECT_EQ(*all, expected);
  // An empty object is valid: a key left out keeps the default of LeagueLimits.
  const Result<LeagueLimits> none = ParseRulesText("{}");
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, LeagueLimits{});
}

// Values are not converted to fit: "20" in quotes, 90.5 and 1 for a true or false key are each
// refused.
TEST(RulesFile, RefusesWithAReasonNamingWhatIsWrong) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"max_players": 26, "max_goalies": 3})", "unknown key \"max_goalies\""},
      {R"({"min_players": "20"})", "\"min_players\" must be a whole number, not \"20\""},
      {R"({"max_rating": 90.5})", "\"max_rating\" must be a whole number"},
      {R"({"max_rating": -1})", "\"max_rating\" must be 0 to 100000, not -1"},
      {R"({"unique_player_names": 1})", "\"unique_player_names\" must be true or false"},
      {R"([1, 2])", "must be a JSON object"},
      {R"({"min_players": 20)", "not a JSON text"},
  };
  for (const auto& c : cases) {
    const Result<LeagueLimits> read = ParseRulesText(c.text);
    ASSERT_FALSE(read) << c.text;
    // Looks for the reason anywhere in the message, so the words around it may change.
    EXPECT_NE(read.error().message.find(c.reason), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace rinkedit
