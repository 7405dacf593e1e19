// The league check: one league per finding kind, each with that finding alone,
// and the sample league with none.
#include "rom/league_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rom/league_rules.h"
#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

// Limits the sample league keeps, so that each case breaks one of them only.
LeagueLimits SampleLimits() {
  // The caps are measured, not written down: the highest rating and skill total the sample holds
  // become the limits, so the sample stands right at them and one step more is a finding.
  const EditorModel& model = testing::Sample().model;
  LeagueLimits limits;
  // Team 3 has no players and team 1 has 32, so 0 and 32 are the tightest player limits the sample
  // keeps.
  limits.min_players = 0;
  limits.max_players = 32;
  int rating = 0, total = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    int sum = 0;
    for (int s = 1; s <= layout::kSkillCount; ++s) sum += team.skill(s);
    total = std::max(total, sum);
    for (int p = 1; p <= RosterLength(team); ++p) {
      const Player& player = team.player(p);
      // A goalkeeper's first stat of this range is his style, a plain byte, so his ratings start
      // one stat later.
      for (int stat = kFirstRatingStat + (IsGoalkeeper(player) ? 1 : 0); stat <= kLastRatingStat;
           ++stat) {
        rating = std::max(rating, RatingShown(player.stat(stat)));
      }
    }
  }
  limits.max_rating = rating;
  limits.max_team_skill_total = total;
  return limits;
}

// One row of the table: change breaks one thing in a copy of the sample, in its limits or in the
// load warnings, and the other members are the finding expected. Team 0 stands for a finding about
// the whole league, player 0 for one about no single player.
struct Case {
  const char* name;
  std::function<void(EditorModel&, LeagueLimits&, std::vector<std::string>&)> change;
  FindingKind kind;
  int team;
  int player;
  const char* field;
};

// Team 1 holds 32 players, team 3 none; team 4's first player is a skater.
const Case kCases[] = {
    {"roster gap",
     [](EditorModel& m, LeagueLimits&, auto&) {
       // The last player but one loses his name while the last keeps his, which leaves a hole
       // rather than a shorter roster.
       const int length = RosterLength(m.team(2));
       m.team(2).player(length - 1).name.clear();
     },
     FindingKind::kRosterGap, 2, 0, "name"},
    {"player 32 a skater",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(1).player(32).stat(kPositionStat) = 1; },
     FindingKind::kGoalkeeperBlock, 1, 32, "Position"},
    {"rating byte with no entry",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).player(1).stat(7) = 120; },
     FindingKind::kUnlistedValue, 4, 1, "Shot"},
    {"skill byte with no entry",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).skill(3) = 46; },
     FindingKind::kUnlistedValue, 4, 0, "skill 3"},
    {"skill byte between the entries",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).skill(3) = 25; },
     FindingKind::kBetweenEntries, 4, 0, "skill 3"},
    {"hand byte with no entry",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).player(1).stat(kHandStat) = 2; },
     FindingKind::kUnlistedValue, 4, 1, "Hand"},
    {"stat 1 of 255",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).player(1).stat(1) = 255; },
     FindingKind::kStat1RosterEnd, 4, 1, "Stat 1"},
    {"FreeArea full",
     [](EditorModel& m, LeagueLimits&, auto&) {
       // 28 names of 6,000 characters come to 168,000 bytes, more than the area can take.
       for (int t = 1; t <= layout::kTeamCount; ++t) m.team(t).franchise = std::string(6000, 'A');
     },
     FindingKind::kFreeAreaFull, 0, 0, ""},
    {"logo that cannot be read",
     [](EditorModel& m, LeagueLimits&, auto&) { m.slot_file(15) = "gone.bpeg"; },
     FindingKind::kSpaceUnknown, 0, 0, ""},
    {"load warning",
     [](EditorModel&, LeagueLimits&, auto& warnings) { warnings.push_back("a warning"); },
     FindingKind::kLoadWarning, 0, 0, ""},
    {"name on two teams",
     [](EditorModel& m, LeagueLimits& l, auto&) {
       // The sample repeats names: every player gets one of his own first.
       for (int t = 1; t <= layout::kTeamCount; ++t) {
         for (int p = 1; p <= RosterLength(m.team(t)); ++p) {
           // Team and player number together make the name, and with at most 32 players no two
           // agree: team 4 player 2 becomes "402 P".
           m.team(t).player(p).name = std::to_string(t * 100 + p) + " P";
         }
       }
       // Copied after the renaming, or the loop would write over it. The finding is expected at
       // team 5, the later of the two holders.
       m.team(5).player(1).name = m.team(4).player(2).name;
       l.unique_player_names = true;
     },
     FindingKind::kDuplicateName, 5, 1, "name"},
    {"too few players", [](EditorModel&, LeagueLimits& l, auto&) { l.min_players = 1; },
     FindingKind::kTooFewPlayers, 3, 0, "roster"},
    {"too many players", [](EditorModel&, LeagueLimits& l, auto&) { l.max_players = 31; },
     FindingKind::kTooManyPlayers, 1, 0, "roster"},
    {"rating over the cap",
     [](EditorModel& m, LeagueLimits& l, auto&) {
       // Rating bytes are held to 50 at most, well under the cap of 90, so that the one raised
       // below is alone over it. The loop takes in places without a player too, and leaves a
       // goalkeeper's style as it is.
       for (int t = 1; t <= layout::kTeamCount; ++t) {
         for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
           Player& player = m.team(t).player(p);
           for (int stat = kFirstRatingStat + (IsGoalkeeper(player) ? 1 : 0);
                stat <= kLastRatingStat; ++stat) {
             std::uint8_t& entry = player.stat(stat);
             entry = std::min<std::uint8_t>(entry, 50);
           }
         }
       }
       // The cap must be lowered: measured on the sample it could already be 99, and the list goes
       // no higher than that.
       l.max_rating = 90;
       m.team(4).player(1).stat(7) = kRatingEntries - 1;  // rated 99
     },
     FindingKind::kRatingOverCap, 4, 1, "Shot"},
    {"skills over the cap",
     [](EditorModel& m, LeagueLimits& l, auto&) {
       // Skill 7 takes up what is missing to the cap and one more. With a cap of 300 and a sum of
       // 280 it rises by 21, and the team's total becomes 301.
       int sum = 0;
       for (int s = 1; s <= layout::kSkillCount; ++s) sum += m.team(4).skill(s);
       m.team(4).skill(7) =
           static_cast<std::uint8_t>(m.team(4).skill(7) + *l.max_team_skill_total - sum + 1);
     },
     FindingKind::kSkillTotalOverCap, 4, 0, "skills"},
    {"home kits alike",
     [](EditorModel& m, LeagueLimits&, auto&) {
       // Adding 4 to the colour's number keeps the two kits from being equal, yet near enough to
       // count as alike; the finding goes to team 9, the later team.
       for (int e = 1; e <= layout::kEndpointCount; ++e) {
         m.team(9).colour(kHomeKit, e) = m.team(6).colour(kHomeKit, e) + 0x000004;
       }
     },
     FindingKind::kKitsAlike, 9, 0, "home kit"},
    {"name outside the font",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).player(1).name = "J. SMITH#"; },
     FindingKind::kOutsideFont, 4, 1, "name"},
    {"comment an import filters",
     [](EditorModel& m, LeagueLimits&, auto&) { m.team(4).comment(2) = "GREAT@TEAM"; },
     FindingKind::kCommentFiltered, 4, 0, "comment 2"},
};

// The cases below rest on this: a finding the plain sample already had would be counted in each of
// them.
TEST(LeagueCheck, TheSampleLeagueHasNoFindings) {
  const std::vector<Finding> findings =
      CheckLeague(testing::Sample().model, SampleLimits(), MemoryPictureSource());
  for (const Finding& finding : findings) ADD_FAILURE() << DescribeFinding(finding);
}

TEST(LeagueCheck, EachLeagueHasItsOneFinding) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EditorModel model = testing::Sample().model;
    // Measured on the unedited sample, not on the changed model, so that a case's edit cannot
    // raise the cap it is to break.
    LeagueLimits limits = SampleLimits();
    std::vector<std::string> warnings;
    c.change(model, limits, warnings);
    const std::vector<Finding> findings =
        CheckLeague(model, limits, MemoryPictureSource(), warnings);
    // This has to stop the test, since front() needs an element; the cases after a failing one are
    // then not run.
    ASSERT_EQ(findings.size(), 1u);
    const Finding& found = findings.front();
    EXPECT_EQ(KindName(found.kind), KindName(c.kind));
    EXPECT_EQ(found.team, c.team);
    // The gap's player number depends on how long team 2's roster is, so the table holds 0 and it
    // is not compared.
    if (c.kind != FindingKind::kRosterGap) {
      EXPECT_EQ(found.player, c.player);
    }
    EXPECT_EQ(found.field, c.field);
    const std::string sentence = DescribeFinding(found);
    EXPECT_FALSE(sentence.empty());
    if (c.team != 0) {
      EXPECT_EQ(sentence.rfind("team " + std::to_string(c.team), 0), 0u) << sentence;
    }
  }
}

TEST(LeagueCheck, NamesAreWordedWithoutTheBlanksASaveFillsThemWith) {
  const Finding finding{.kind = FindingKind::kDuplicateName,
                        .team = 5,
                        .team_name = "ELKSTONE    ",
                        .player = 3,
                        .player_name = "A. BERG",
                        .field = "name",
                        .other_team = 7,
                        .other_team_name = "HARBOUR     ",
                        .other_player = 2};
  EXPECT_EQ(DescribeFinding(finding),
            "team 5 (ELKSTONE) player 3 (A. BERG): has the name of team 7 (HARBOUR) player 2");
}

TEST(LeagueCheck, KindsHaveStableDistinctNamesAndLevels) {
  std::vector<std::string_view> names;
  for (const FindingKind kind : AllFindingKinds()) {
    const std::string_view name = KindName(kind);
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    names.push_back(name);
  }
  EXPECT_EQ(names.front(), "roster-gap");
  EXPECT_EQ(LevelName(LevelOf(FindingKind::kStat1RosterEnd)), "problem");
  EXPECT_EQ(LevelName(LevelOf(FindingKind::kDuplicateName)), "rule");
  EXPECT_EQ(LevelName(LevelOf(FindingKind::kKitsAlike)), "note");
  EXPECT_EQ(LevelName(LevelOf(FindingKind::kUnlistedValue)), "kept");
  EXPECT_EQ(LevelName(LevelOf(FindingKind::kBetweenEntries)), "kept");
}

// Bytes the editor keeps as they are come last, and are no problem.
TEST(LeagueCheck, ProblemsComeFirstThenRulesNotesAndBytesKeptAsStored) {
  EditorModel model = testing::Sample().model;
  // The edits are made in another order than the findings are expected in, so that the sorting is
  // seen. Byte 146 and skill 14 are the two kept bytes, the ~ is the note, and stat 1 of 255 is
  // the problem.
  model.team(1).player(2).stat(7) = 146;
  model.team(20).comment(1) = "A~";
  model.team(2).player(1).stat(1) = 255;
  model.team(2).skill(2) = 14;
  LeagueLimits limits = SampleLimits();
  // Team 3, which has no players, now breaks this limit and gives the one rule finding.
  limits.min_players = 1;
  const std::vector<Finding> findings = CheckLeague(model, limits, MemoryPictureSource());
  ASSERT_EQ(findings.size(), 5u);
  const FindingLevel levels[] = {FindingLevel::kProblem, FindingLevel::kRule, FindingLevel::kNote,
                                 FindingLevel::kKept, FindingLevel::kKept};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(LevelOf(findings[i].kind), levels[i]) << i;
  EXPECT_EQ(DescribeFinding(findings[2]),
            "team 20 (" + model.team(20).name +
                "): comment 1 has characters an import replaces by spaces: \"~\"");
  EXPECT_EQ(DescribeFinding(findings[3]),
            "team 1 (ALDERHOLM) player 2 (" + model.team(1).player(2).name +
                "): Shot is stored as 146, which its list has no entry for; the byte is kept as "
                "it is unless an entry is picked");
  EXPECT_EQ(DescribeFinding(findings[4]),
            "team 2 (BRISKMOOR): skill 2 is stored as 14, between its list's entries: the list "
            "shows 1, and the byte is kept as it is unless an entry is picked");
  EXPECT_EQ(DescribeCounts(CountFindings(findings)),
            "1 problem, 1 rule broken, 1 note, 2 bytes kept as stored");
  // The first three counts are worded even at 0, while the bytes kept are left out when there are
  // none.
  EXPECT_EQ(DescribeCounts(CountFindings({})), "0 problems, 0 rules broken, 0 notes");
}

}  // namespace
}  // namespace rinkedit
