// What the player page shows: the skater's and the goalkeeper's layout, the
// lists' entries and a stored byte no entry has, the position the rule allows.
#include "edit/player_view.h"

#include <gtest/gtest.h>

namespace rinkedit {
namespace {

// Returns a reference into view.lists, so the view must outlive its use. A stat without a list
// throws, which fails the test at once.
const ListView& ListOf(const PlayerView& view, int stat) {
  for (const ListView& list : view.lists) {
    if (list.stat == stat) return list;
  }
  throw std::logic_error("no list of that stat");
}

// Players 30 to 32 form the goalkeeper block and 1 to 29 are skaters, so 29 borders the block and
// 31 lies inside it, the two cases of the position rule tested below.
Team TeamWithGoalkeepers() {
  Team team;
  for (int p = 1; p <= 32; ++p) {
    team.player(p).name = 'P' + std::to_string(p);
    team.player(p).stat(kPositionStat) = p >= 30 ? kGoalkeeperCode : 1;
  }
  return team;
}

TEST(PlayerViewTest, ASkaterShowsStatsOneToFiveAndFiveRatings) {
  Team team = TeamWithGoalkeepers();
  Player& skater = team.player(29);
  skater.stat(3) = 4;
  skater.stat(5) = 9;
  skater.stat(7) = 61;   // entry 61 reads 77
  skater.stat(8) = 150;  // no entry
  skater.stat(kFlagStat) = 0x81;
  // The explicit length of 13 keeps the zero byte and OLD in the stored string; the name shown
  // stops at the zero.
  skater.name = std::string("A. SKATER\0OLD", 13);
  const PlayerView view = ViewPlayer(team, 29);
  EXPECT_FALSE(view.goalkeeper);
  EXPECT_EQ(view.name, "A. SKATER");
  ASSERT_EQ(view.fields.size(), 5u);
  EXPECT_EQ(view.fields[2].caption, "Stat 3");
  EXPECT_EQ(view.fields[2].text, "4");
  EXPECT_FALSE(view.fields[4].enabled);  // stat 5, the sum: shown only
  // The stored 9 is shown although stats 3 and 4 add up to 4: the view reads the byte and does not
  // work out the sum again.
  EXPECT_EQ(view.fields[4].text, "9");
  const ListView& shot = ListOf(view, 7);
  EXPECT_EQ(shot.caption, "Shot");
  EXPECT_EQ(shot.entries.size(), 100u);
  EXPECT_EQ(shot.entries[static_cast<std::size_t>(shot.selected)], "77 (61)");
  const ListView& strength = ListOf(view, 8);
  EXPECT_EQ(strength.selected, -1);
  EXPECT_EQ(strength.unlisted, "[150]");
  // Player 29 is just before the goalkeepers: the block may grow by it.
  EXPECT_EQ(ListOf(view, kPositionStat).values, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // 0x81 sets bits 0 and 7, so the first box is checked and the second is not.
  EXPECT_TRUE(view.flags[0].checked);
  EXPECT_FALSE(view.flags[1].checked);
  EXPECT_EQ(view.flags[0].name, "SCR1");
}

TEST(PlayerViewTest, AGoalkeeperShowsItsOwnFieldsTheStyleAndOneFlagToChange) {
  Team team = TeamWithGoalkeepers();
  Player& goalie = team.player(31);
  goalie.stat(4) = 7;
  // Stat 6 appears twice: as the sixth field, in two digits, and as the selection of the style
  // list, where 1 picks Standup.
  goalie.stat(6) = 1;
  const PlayerView view = ViewPlayer(team, 31);
  EXPECT_TRUE(view.goalkeeper);
  ASSERT_EQ(view.fields.size(), 6u);
  EXPECT_EQ(view.fields[3].caption, "Goalie 4");
  EXPECT_EQ(view.fields[3].text, "07");
  EXPECT_EQ(view.fields[5].text, "01");
  const ListView& style = ListOf(view, kStyleStat);
  EXPECT_EQ(style.entries, (std::vector<std::string>{"Sprawl", "Standup"}));
  EXPECT_EQ(style.selected, 1);
  EXPECT_EQ(ListOf(view, 7).caption, "Glove");
  // After a goalkeeper the rule allows a goalkeeper only.
  EXPECT_EQ(ListOf(view, kPositionStat).values, (std::vector<int>{kGoalkeeperCode}));
  EXPECT_EQ(view.flags[0].name, "N/S");
  EXPECT_TRUE(view.flags[0].enabled);
  EXPECT_FALSE(view.flags[6].enabled);
}

TEST(PlayerViewTest, APositionTheRuleDoesNotOfferIsShownByItsNameAndKept) {
  Team team = TeamWithGoalkeepers();
  team.player(1).stat(kPositionStat) = kGoalkeeperCode;
  // Copied, not bound as a reference, because the PlayerView is a temporary that is gone after
  // this statement. A code with a name is shown by it; 9 has none and appears in brackets.
  const ListView position = ListOf(ViewPlayer(team, 1), kPositionStat);
  EXPECT_EQ(position.selected, -1);
  EXPECT_EQ(position.unlisted, PositionName(kGoalkeeperCode));
  team.player(2).stat(kPositionStat) = 9;
  EXPECT_EQ(ListOf(ViewPlayer(team, 2), kPositionStat).unlisted, "[9]");
}

}  // namespace
}  // namespace rinkedit
