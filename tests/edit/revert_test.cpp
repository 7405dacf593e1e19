// Reverting chosen changes of the Changes panel: the loaded values back, as
// one step that Undo takes back whole.
#include "edit/revert.h"

#include <gtest/gtest.h>

#include "edit/edit_history.h"
#include "rom/league_diff.h"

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

}  // namespace
}  // namespace rinkedit
