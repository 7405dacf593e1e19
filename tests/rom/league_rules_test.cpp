// The league's rules: the goalkeeper block and the choices it leaves, where a
// roster ends and how long it is written, the flag byte, stat limits and ratings.
#include "rom/league_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rinkedit {
namespace {

// A team from one character per player, player 1 first, the rest of the 32
// unnamed skaters: 's' a named skater, 'g' a named goalkeeper, '.' an unnamed
// skater, ':' an unnamed goalkeeper.
Team TeamOf(const std::string& roster) {
  Team team;
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const char c = p <= static_cast<int>(roster.size()) ? roster[p - 1] : '.';
    Player& player = team.player(p);
    if (c == 's' || c == 'g') player.name = 'P' + std::to_string(p);
    player.stat(kPositionStat) = c == 'g' || c == ':' ? kGoalkeeperCode : 1;
  }
  return team;
}

std::string Positions(const Team& team) {
  std::string shown;
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p)
    shown += IsGoalkeeper(team.player(p)) ? 'g' : 's';
  return shown;
}

const std::string kTwentyNine(29, 's');

std::vector<int> Range(int first, int last) {
  std::vector<int> players;
  for (int p = first; p <= last; ++p) players.push_back(p);
  return players;
}

TEST(LeagueRulesTest, TheGoalkeeperBlockGrowsAndShrinksOnlyAtItsFirstPlayer) {
  const std::vector<int> skater = {0, 1, 2, 3, 4};
  const std::vector<int> any = {0, 1, 2, 3, 4, 5};
  const std::vector<int> goalkeeper = {5};
  struct Case {
    std::string roster;
    int player;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {kTwentyNine + "ggg", 28, skater},
      {kTwentyNine + "ggg", 29, any},  // may join the block
      {kTwentyNine + "ggg", 30, any},  // may leave it
      {kTwentyNine + "ggg", 31, goalkeeper},
      {kTwentyNine + "ggg", 32, goalkeeper},
      {kTwentyNine + "sss", 32, goalkeeper},    // player 32 is a goalkeeper, whatever it holds
      {"s" + std::string(31, 'g'), 1, skater},  // player 1 is never offered the goalkeeper
      {"g" + std::string(31, 'g'), 1, skater},
      {"sgs", 3, goalkeeper},  // after a goalkeeper
  };
  for (const Case& c : cases) {
    const PositionChoices choices = PositionChoicesFor(TeamOf(c.roster), c.player);
    EXPECT_EQ(choices.codes, c.codes) << c.roster << " player " << c.player;
    EXPECT_EQ(choices.forced, c.codes == goalkeeper) << c.roster << " player " << c.player;
  }
}

TEST(LeagueRulesTest, ClosingTheBlocksMakesGoalkeepersOfEveryoneTheRuleSaysAndNamesTheWritten) {
  struct Case {
    std::string roster;
    std::string closed;             // the positions after, 's' or 'g' for all 32
    std::vector<int> changed;       // in roster order
    std::vector<std::string> said;  // what a save would write differently
  };
  const Case cases[] = {
      {kTwentyNine + "ggg", kTwentyNine + "ggg", {}, {}},
      {kTwentyNine + "sgs", kTwentyNine + "sgg", {32}, {"player 32 P32 made a goalkeeper"}},
      // A stray goalkeeper makes goalkeepers of everyone after it, written or not.
      {"ssgss",
       "ss" + std::string(30, 'g'),
       Range(4, 32),
       {"players 4 P4 and 5 P5 made goalkeepers"}},
      {"sssg:", "sss" + std::string(29, 'g'), Range(6, 32), {}},  // 5 is one already, unnamed
      {"", std::string(31, 's') + "g", {32}, {}},  // no players: nothing a save writes
  };
  for (const Case& c : cases) {
    EditorModel model;
    model.team(7) = TeamOf(c.roster);
    model.team(7).name = "SEVEN";
    // The rule names, before the change, the skaters that closing changes.
    EXPECT_EQ(SkatersMadeGoalkeepers(model.team(7)), c.changed) << c.roster;
    EXPECT_EQ(GoalkeeperBlockIsWhole(model.team(7)), c.changed.empty()) << c.roster;
    const std::vector<PlayerPlace> changed = CloseGoalkeeperBlocks(model);
    EXPECT_EQ(Positions(model.team(7)), c.closed) << c.roster;
    EXPECT_TRUE(GoalkeeperBlockIsWhole(model.team(7))) << c.roster;
    std::vector<int> players;
    for (const PlayerPlace& place : changed) {
      if (place.team == 7) players.push_back(place.player);
    }
    EXPECT_EQ(players, c.changed) << c.roster;

    std::vector<std::string> expected;
    for (const std::string& said : c.said) {
      expected.push_back("team 7 (SEVEN): " + said +
                         ": the goalkeepers end the roster in one block with player 32");
    }
    const std::vector<std::string> lines = DescribeMadeGoalkeepers(model, changed);
    // Every other team of an empty model gets its player 32 made a goalkeeper, unnamed.
    EXPECT_EQ(lines, expected) << c.roster;
    EXPECT_TRUE(CloseGoalkeeperBlocks(model).empty()) << "closed once, closed for good";
  }
}

TEST(LeagueRulesTest, ARosterEndsAtItsFirstPlayerWithoutAName) {
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"s", 1}, {"ss.s", 2}, {".s", 0}, {std::string(32, 's'), 32}};
  for (const auto& [roster, length] : cases)
    EXPECT_EQ(RosterLength(TeamOf(roster)), length) << roster;
  // A save writes those players' records (15 stats, the name, its NUL) and the 0xFF.
  EXPECT_EQ(RosterBytes(TeamOf("")), 1u);
  EXPECT_EQ(RosterBytes(TeamOf("ss.s")), 1u + 2 * (15 + 2 + 1));
}

TEST(LeagueRulesTest, TheFlagByteIsTheSevenBoxesAndBit128Kept) {
  EXPECT_EQ(FlagsByte(FlagBoxesOf(0xFF), 0), 0x7F);
  EXPECT_EQ(FlagsByte(FlagBoxesOf(0x05), 0x80), 0x85);
  EXPECT_EQ(FlagsByte(FlagBoxesOf(0x00), 0x7F), 0x00);  // only bit 128 is taken from `kept`
  FlagBoxes pk2{};
  pk2[3] = true;
  EXPECT_EQ(FlagsByte(pk2, 0), 8);
  EXPECT_EQ(FlagName(3, false), "PK2");
  EXPECT_EQ(FlagName(0, true), "N/S");
}

TEST(LeagueRulesTest, StatsStopAtTheirLimitsAndTheSkatersSumIsClamped) {
  EXPECT_EQ(StatLimit(1), 254);  // 255 would end the roster
  EXPECT_EQ(StatLimit(2), 255);
  EXPECT_EQ(StatLimit(15), 255);
  const struct {
    int three, four, sum;
  } sums[] = {{10, 20, 30}, {200, 55, 255}, {200, 56, 255}, {255, 255, 255}, {0, 0, 0}};
  for (const auto& c : sums) {
    Player player;
    player.stat(3) = static_cast<std::uint8_t>(c.three);
    player.stat(4) = static_cast<std::uint8_t>(c.four);
    EXPECT_EQ(SkaterSum(player), c.sum) << c.three << " + " << c.four;
  }
}

TEST(LeagueRulesTest, RatingEntriesReadAsTheGameShowsThem) {
  const std::pair<int, int> cases[] = {{0, 40},  {1, 41},  {2, 41},  {61, 77},
                                       {65, 79}, {66, 79}, {98, 99}, {99, 99}};
  for (const auto& [entry, shown] : cases) EXPECT_EQ(RatingShown(entry), shown) << entry;
  std::vector<int> seen(100, 0);
  for (int i = 0; i < kRatingEntries; ++i) ++seen[static_cast<std::size_t>(RatingShown(i))];
  int once = 0, twice = 0;
  for (int count : seen) {
    once += count == 1;
    twice += count == 2;
  }
  EXPECT_EQ(once + twice, 60);
  EXPECT_EQ(twice, 40);
}

// A rating list tells apart the entries that show the same rating by the
// byte each stores; a typed rating takes the entry it names, or, as the game
// shows it, keeps the one stored where that shows it, else the first.
TEST(LeagueRulesTest, RatingEntriesNameTheirBytesAndTypedRatingsFindTheirEntry) {
  EXPECT_EQ(RatingEntryText(0), "40 (0)");
  EXPECT_EQ(RatingEntryText(65), "79 (65)");
  EXPECT_EQ(RatingEntryText(66), "79 (66)");
  std::set<std::string> texts;
  for (int i = 0; i < kRatingEntries; ++i) texts.insert(RatingEntryText(i));
  EXPECT_EQ(texts.size(), 100u);

  const struct {
    const char* text;
    int stored;
    std::optional<int> entry;
  } cases[] = {
      {"79 (66)", 65, 66}, {"79 (65)", 10, 65}, {"79", 66, 66},  {"79", 10, 65},
      {"40", 0, 0},        {"79 (61)", 10, {}}, {"100", 10, {}}, {"", 10, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RatingEntryOf(c.text, c.stored), c.entry) << c.text << " over " << c.stored;
  }
}

TEST(LeagueRulesTest, ASkillByteShowsTheEntryOfItsTensRoundedHalfToEven) {
  const std::pair<int, int> cases[] = {{0, 0},  {4, 0},  {5, 0},  {6, 1},   {15, 2},
                                       {20, 2}, {25, 2}, {35, 4}, {40, 4},  {44, 4},
                                       {45, 4}, {46, 5}, {55, 6}, {255, 26}};
  for (const auto& [skill, entry] : cases) {
    EXPECT_EQ(SkillEntry(static_cast<std::uint8_t>(skill)), entry) << skill;
  }
  for (int entry = 0; entry < kSkillEntries; ++entry)
    EXPECT_EQ(SkillEntry(SkillOfEntry(entry)), entry);
}

}  // namespace
}  // namespace rinkedit
