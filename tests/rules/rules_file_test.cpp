// The rules file: every key optional; an unknown or repeated key, a wrong
// type, a number out of range, text that is not JSON or goes on after the
// object is refused, naming it.
#include "rules/rules_file.h"

#include <gtest/gtest.h>

#include <string>

#include "rom/league_rules.h"
#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

TEST(RulesFile, ReadsEveryKeyAndNoneAtAll) {
  const CoreResult<LeagueLimits> all = ParseRulesText(
      R"({"unique_player_names": true, "min_players": 20, "max_players": 26,
          "max_rating": 90, "max_team_skill_total": 250})");
  ASSERT_TRUE(all) << Describe(all.error());
  LeagueLimits expected;
  expected.unique_player_names = true;
  expected.min_players = 20;
  expected.max_players = 26;
  expected.max_rating = 90;
  expected.max_team_skill_total = 250;
  EXPECT_EQ(*all, expected);
  const CoreResult<LeagueLimits> none = ParseRulesText(" {}\r\n");
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, LeagueLimits{});
}

// However a whole number is written, it is that number.
TEST(RulesFile, ReadsAWholeNumberInAnyNotation) {
  for (const char* written : {"20", "20.0", "2e1", "2.0E+1", "200e-1", "0.2e2", "20.000"}) {
    const CoreResult<LeagueLimits> read =
        ParseRulesText(std::string(R"({"max_players": )") + written + "}");
    ASSERT_TRUE(read) << written << ": " << Describe(read.error());
    EXPECT_EQ(read->max_players, 20) << written;
  }
  const CoreResult<LeagueLimits> zero = ParseRulesText(R"({"min_players": -0.0e3})");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->min_players, 0);
}

TEST(RulesFile, RefusesWithAReasonNamingWhatIsWrong) {
  const std::string long_text(5000, 'x');
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {R"({"max_players": 26, "max_goalies": 3})", "unknown key \"max_goalies\"; the keys are"},
      {R"({"min_players": "20"})", "\"min_players\" must be a whole number, not \"20\""},
      {R"({"max_rating": 90.5})", "\"max_rating\" must be a whole number, not 90.5"},
      {R"({"max_rating": 1e-400})", "\"max_rating\" must be a whole number, not 1e-400"},
      {R"({"max_rating": 20.000000000000001})", "must be a whole number, not 20.000000000000001"},
      {R"({"max_rating": [90]})", "\"max_rating\" must be a whole number, not an array"},
      {R"({"max_rating": -1})", "\"max_rating\" must be 0 to 100000, not -1"},
      {R"({"max_rating": 100001})", "must be 0 to 100000, and 100001 is too large"},
      {R"({"max_rating": 18446744073709551615})", "and 18446744073709551615 is too large"},
      {R"({"max_rating": 1e300})", "and 1e300 is too large"},
      {R"({"unique_player_names": 1})", "\"unique_player_names\" must be true or false, not 1"},
      {R"({"unique_player_names": null})", "must be true or false, not null"},
      {R"([1, 2])", "the rules must be a JSON object, not an array"},
      {R"("rules")", "the rules must be a JSON object, not a string, \"rules\""},
      // A repeated key, also after a first value that would be refused.
      {R"({"max_players": 26, "max_players": 30})",
       "the key \"max_players\" is given twice; a rules file names each key once"},
      {R"({"max_players": 26, "min_players": 1, "max_players": 30})", "is given twice"},
      // Syntax errors name the line and column, in characters, where reading stopped.
      {"{\"min_players\": 20", "line 1: column 19: the rules file is not JSON:"},
      {"{\n  \"min_players\": 20,\n  \"max_players\" 26\n}",
       "line 3: column 18: the rules file is not JSON: syntax error while parsing object "
       "separator"},
      // Columns count characters; a syntax error is said before any key is looked at.
      {"{\"\xC3\xA9\xC3\xA9\": tru}",
       "line 1: column 11: the rules file is not JSON: syntax error"},
      {"", "line 1: column 1: the rules file is not JSON"},
      {"{\"max_rating\": 1e400}", "line 1: column 20: the rules file is not JSON: number overflow"},
      // Nothing after the object.
      {"{\"max_players\": 26}\n{\"max_players\": 30}",
       "line 2: column 1: the rules file goes on after its JSON value"},
      {"{} x", "line 1: column 4: the rules file goes on after its JSON value"},
      // A long value is shown cut.
      {R"({"min_players": ")" + long_text + "\"}",
       "must be a whole number, not \"" + std::string(40, 'x') + "...\""},
      {R"({")" + long_text + "\": 1}", "unknown key \"" + std::string(40, 'x') + "...\";"},
      {R"({"min_players": ")" + long_text + "\x01\"}",
       "line 1: column 5018: the rules file is not JSON"},
  };
  for (const auto& c : cases) {
    const CoreResult<LeagueLimits> read = ParseRulesText(c.text);
    ASSERT_FALSE(read) << c.text.substr(0, 80);
    const std::string reason = Describe(read.error());
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_LT(reason.size(), 400u) << reason;
  }
}

// The cap holds for a rating as the pages show it: byte 87 shows 92, over a
// cap of 90 though the byte is under it; byte 84 shows 90, at the cap.
TEST(RulesFile, TheRatingCapHoldsForRatingsAsShown) {
  const CoreResult<LeagueLimits> limits = ParseRulesText(R"({"max_rating": 90})");
  ASSERT_TRUE(limits) << Describe(limits.error());
  EditorModel model = testing::Sample().model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
        std::uint8_t& byte = model.team(t).player(p).stat(stat);
        byte = std::min<std::uint8_t>(byte, 50);
      }
    }
  }
  const Player& skater = model.team(4).player(1);
  ASSERT_FALSE(IsGoalkeeper(skater));
  const struct {
    std::uint8_t byte;
    int shown;
    bool over;
  } cases[] = {{84, 90, false}, {87, 92, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byte);
    model.team(4).player(1).stat(7) = c.byte;  // Shot
    ASSERT_EQ(RatingShown(c.byte), c.shown);
    const std::vector<Finding> findings = CheckLeague(model, *limits, MemoryPictureSource());
    ASSERT_EQ(findings.size(), c.over ? 1u : 0u);
    if (!c.over) continue;
    EXPECT_EQ(KindName(findings[0].kind), KindName(FindingKind::kRatingOverCap));
    EXPECT_EQ(findings[0].team, 4);
    EXPECT_EQ(findings[0].player, 1);
    EXPECT_EQ(findings[0].found, 92);
    EXPECT_EQ(findings[0].limit, 90);
  }
}

}  // namespace
}  // namespace rinkedit
