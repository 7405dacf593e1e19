// Reverting chosen changes of the Changes panel: the loaded values back, as
// one step that Undo takes back whole.
#include "edit/revert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "edit/edit_history.h"
#include "rom/league_diff.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

TEST(RevertTest, TheChosenChangesGoBackAsOneStepAndTheOthersStay) {
  EditorModel loaded;
  loaded.team(2).name = "LOADED";
  loaded.team(2).player(1).name = "A. FIRST";
  loaded.team(2).player(1).stat(7) = 50;
  EditorModel model = loaded;
  EditHistory history(model);
  history.Store(ModelChange{.what = What::kTeamName, .team = 2}, std::string("EDITED"));
  history.Store(ModelChange{.what = What::kPlayerStat, .team = 2, .player = 1, .index = 7},
                std::uint8_t{60});
  history.Store(ModelChange{.what = What::kColour, .team = 4, .index = 3, .kit = kAwayKit},
                Rgb{0x123456});

  const std::vector<LeagueChange> changes = DiffModels(loaded, model);
  ASSERT_EQ(changes.size(), 3u);
  ASSERT_TRUE(*RevertChanges(history, loaded, {changes[0], changes[2]}));
  EXPECT_EQ(model.team(2).name, "LOADED");
  EXPECT_EQ(model.team(2).player(1).stat(7), 60);
  EXPECT_EQ(model.team(4).colour(kAwayKit, 3), 0u);
  EXPECT_EQ(history.UndoName(), "revert 2 changes");

  history.Undo();
  EXPECT_EQ(model.team(2).name, "EDITED");
  EXPECT_EQ(model.team(4).colour(kAwayKit, 3), 0x123456u);

  // One value reverted is named as the value, as any group of one value is.
  ASSERT_TRUE(*RevertChanges(history, loaded, {DiffModels(loaded, model)[1]}));
  EXPECT_EQ(history.UndoName(), "team 2 player 1 shot");
  EXPECT_EQ(model.team(2).player(1).stat(7), 50);
}

TEST(RevertTest, APlayerWhoMovedComesBackToBothSlots) {
  EditorModel loaded;
  loaded.team(1).player(1).name = "MOVER";
  loaded.team(1).player(1).stat(2) = 9;
  CloseGoalkeeperBlocks(loaded);  // as a load leaves every league
  EditorModel model = loaded;
  EditHistory history(model);
  EditorModel moved = loaded;
  moved.team(1).player(1) = Player{};
  moved.team(5).player(1) = loaded.team(1).player(1);
  history.Apply(moved, "move 1 player from team 1 to team 5");

  const std::vector<LeagueChange> changes = DiffModels(loaded, model);
  ASSERT_EQ(changes.size(), 1u);
  ASSERT_EQ(changes[0].kind, ChangeKind::kPlayerMoved);
  const CoreResult<bool> reverted = RevertChanges(history, loaded, changes);
  ASSERT_TRUE(reverted && *reverted);
  EXPECT_EQ(model.team(1).player(1), loaded.team(1).player(1));
  EXPECT_TRUE(model.team(5).player(1).name.empty());
  EXPECT_TRUE(DiffModels(loaded, model).empty());
  EXPECT_EQ(history.UndoName(), "revert MOVER moved from team 1 player 1 to team 5 player 1");
}

// What follows from a value follows it back: a skater's stat 5 from stats 3
// and 4 (the ROM's own byte once both are as loaded), and the goalkeeper block
// from the positions put back.
TEST(RevertTest, WhatFollowsFromTheValuesPutBackFollowsInTheSameStep) {
  constexpr int kTeam = 3;
  EditorModel loaded;
  for (int p = 1; p <= 32; ++p) loaded.team(kTeam).player(p).name = std::to_string(100 + p);
  Player& skater = loaded.team(kTeam).player(4);
  skater.stat(3) = 20;
  skater.stat(4) = 29;
  skater.stat(5) = 77;            // not the sum: the ROM's own byte
  CloseGoalkeeperBlocks(loaded);  // player 32 alone
  const auto stat = [](int player, int s) {
    return ModelChange{.what = What::kPlayerStat, .team = kTeam, .player = player, .index = s};
  };
  // Stats 3 and 4 stored as the pages store them, each with the sum.
  const auto store_with_sum = [&](EditHistory& history, int s, std::uint8_t value) {
    const EditHistory::Group step(history, "");
    history.Store(stat(4, s), value);
    history.Store(stat(4, 5), SkaterSum(history.model().team(kTeam).player(4)));
  };
  const auto field = [](const LeagueChange& c) { return c.field; };

  struct Case {
    const char* what;
    std::function<void(EditHistory&)> edit;
    std::vector<std::string> reverted;  // the fields of the changes put back
    std::array<int, 3> stats;           // player 4's stats 3 to 5 after
  };
  const Case cases[] = {
      {"stat 4 alone: both as loaded, the loaded stat 5",
       [&](EditHistory& h) { store_with_sum(h, 4, 255); },
       {"stat 4"},
       {20, 29, 77}},
      {"stat 4 of two: the sum of what stays",
       [&](EditHistory& h) {
         store_with_sum(h, 3, 100);
         store_with_sum(h, 4, 100);
       },
       {"stat 4"},
       {100, 29, 129}},
      {"stat 5 alone: the byte, as any other",
       [&](EditHistory& h) { store_with_sum(h, 3, 100); },
       {"stat 5"},
       {100, 29, 77}},
  };
  for (const Case& c : cases) {
    EditorModel model = loaded;
    EditHistory history(model);
    c.edit(history);
    std::vector<LeagueChange> chosen;
    for (const LeagueChange& change : DiffModels(loaded, model)) {
      if (std::find(c.reverted.begin(), c.reverted.end(), field(change)) != c.reverted.end()) {
        chosen.push_back(change);
      }
    }
    ASSERT_EQ(chosen.size(), c.reverted.size()) << c.what;
    const std::size_t steps = history.size();
    ASSERT_TRUE(RevertChanges(history, loaded, chosen)) << c.what;
    const Player& now = model.team(kTeam).player(4);
    EXPECT_EQ((std::array<int, 3>{now.stat(3), now.stat(4), now.stat(5)}), c.stats) << c.what;
    EXPECT_EQ(history.size(), steps + 1) << c.what;
  }

  // Players 30 and 31 made goalkeepers, the block growing one at a time.
  EditorModel model = loaded;
  EditHistory history(model);
  history.Store(stat(31, kPositionStat), std::uint8_t{kGoalkeeperCode});
  history.Store(stat(30, kPositionStat), std::uint8_t{kGoalkeeperCode});
  const EditorModel grown = model;
  const auto position_of = [&](int player) {
    for (const LeagueChange& change : DiffModels(loaded, model)) {
      if (change.player == player && change.number == kPositionStat) return change;
    }
    return LeagueChange{};
  };
  // Player 31 put back as a skater ends the block after it: 30 goes back too.
  ASSERT_TRUE(RevertChanges(history, loaded, {position_of(31)}));
  EXPECT_EQ(model, loaded);
  history.Undo();
  EXPECT_EQ(model, grown);
  // Player 30 put back leaves a block of 31 and 32.
  ASSERT_TRUE(RevertChanges(history, loaded, {position_of(30)}));
  EXPECT_FALSE(IsGoalkeeper(model.team(kTeam).player(30)));
  EXPECT_TRUE(GoalkeeperBlockIsWhole(model.team(kTeam)));
  EXPECT_TRUE(IsGoalkeeper(model.team(kTeam).player(31)));
}

}  // namespace
}  // namespace rinkedit
