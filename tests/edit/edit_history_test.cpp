// The edit layer without a window: steps named as the Edit menu names them,
// undone and redone by swapping what they hold, groups as one step, whole
// models that keep the loaded image's places, and the saved state.
#include "edit/edit_history.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "edit/step_names.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

// Values go in through Store, Apply or a Group, which change model_ in place; the tests then read
// model_ directly to see what Undo and Redo left there.
class EditHistoryTest : public ::testing::Test {
 protected:
  // The names are written straight to the model, past the history, so Reset has to come last: it
  // makes this state the unmodified one with no steps behind it.
  EditHistoryTest() {
    model_.team(3).name = "OLD";
    model_.team(3).player(7).name = "A. SKATER";
    history_.Reset(model_);
  }

  // Declared before history_, since members are built in that order and history_ is constructed
  // from model_.
  EditorModel model_;
  EditHistory history_{model_};
};

TEST_F(EditHistoryTest, AStoredValueIsOneStepThatUndoAndRedoSwap) {
  const ModelChange name{.what = What::kTeamName, .team = 3};
  EXPECT_TRUE(history_.Store(name, std::string("NEW")));
  EXPECT_EQ(history_.UndoName(), "team 3 name");
  EXPECT_TRUE(history_.modified());

  // Undo and Redo return the change they swapped, in an optional that is empty once no step is
  // left, as the second Redo shows.
  EXPECT_EQ(history_.Undo(), name);
  EXPECT_EQ(model_.team(3).name, "OLD");
  EXPECT_EQ(history_.RedoName(), "team 3 name");
  EXPECT_FALSE(history_.modified());
  EXPECT_EQ(history_.Redo(), name);
  EXPECT_EQ(model_.team(3).name, "NEW");
  EXPECT_FALSE(history_.Redo().has_value());
}

TEST_F(EditHistoryTest, AValueEqualToTheStoredOneMakesNoStep) {
  EXPECT_FALSE(history_.Store(ModelChange{.what = What::kTeamName, .team = 3}, std::string("OLD")));
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.modified());
}

TEST_F(EditHistoryTest, ANewStepDropsTheStepsUndone) {
  const ModelChange skill{.what = What::kSkill, .team = 1, .index = 2};
  ASSERT_TRUE(history_.Store(skill, std::uint8_t{10}));
  ASSERT_TRUE(history_.Store(skill, std::uint8_t{20}));
  history_.Undo();
  // Undo left skill 2 at 10 with the step to 20 still redoable. Storing 40 drops that step, so the
  // history holds 10 and 40, and one more undo lands on 10, not 20.
  ASSERT_TRUE(history_.Store(skill, std::uint8_t{40}));
  EXPECT_EQ(history_.size(), 2u);
  EXPECT_FALSE(history_.CanRedo());
  history_.Undo();
  EXPECT_EQ(model_.team(1).skill(2), 10);
}

TEST_F(EditHistoryTest, AGroupIsOneStepNamedByItsOneValueOrByItself) {
  {
    // The step is complete only when the group's scope ends, hence the braces before the checks. A
    // group opened inside another adds no step of its own, and its name goes unused.
    EditHistory::Group group(history_, "paste into team 3");
    EditHistory::Group inner(history_, "ignored");
    history_.Store(ModelChange{.what = What::kPlayerName, .team = 3, .player = 7},
                   std::string("B. SKATER"));
    history_.Store(ModelChange{.what = What::kPlayerStat, .team = 3, .player = 7, .index = 1},
                   std::uint8_t{99});
  }
  ASSERT_EQ(history_.size(), 1u);
  EXPECT_EQ(history_.UndoName(), "paste into team 3");
  // A step of two values has no single change to report, so Undo returns a default ModelChange
  // here, not an empty optional.
  EXPECT_EQ(history_.Undo(), ModelChange{});
  EXPECT_EQ(model_.team(3).player(7).name, "A. SKATER");
  EXPECT_EQ(model_.team(3).player(7).stat(1), 0);
  history_.Redo();
  EXPECT_EQ(model_.team(3).player(7).name, "B. SKATER");
  EXPECT_EQ(model_.team(3).player(7).stat(1), 99);

  { EditHistory::Group nothing(history_, "paste into team 4"); }
  {
    // The empty group above left no step, so this one brings the count to two. With a single value
    // stored, the step takes that value's name instead of the group's.
    EditHistory::Group one(history_, "change 1 values");
    history_.Store(ModelChange{.what = What::kComment, .team = 2, .index = 4}, std::string("HI"));
  }
  EXPECT_EQ(history_.size(), 2u);
  EXPECT_EQ(history_.UndoName(), "team 2 comment 4");
}

// A fault part way through an edit: the group it broke off takes back what it
// had stored, an inner group caught inside an outer one takes back only its
// own values, and the steps made before stay.
TEST_F(EditHistoryTest, AGroupEndedByAnExceptionTakesBackWhatItStored) {
  const ModelChange name{.what = What::kTeamName, .team = 3};
  const auto stat = [](int s) {
    return ModelChange{.what = What::kPlayerStat, .team = 3, .player = 7, .index = s};
  };
  ASSERT_TRUE(history_.Store(name, std::string("KEPT")));
  // Taken after KEPT is stored, so the comparisons below also prove that the earlier step
  // survives.
  const EditorModel before = model_;
  EXPECT_THROW(
      {
        EditHistory::Group group(history_, "paste into team 3");
        history_.Store(stat(1), std::uint8_t{11});
        history_.Store(stat(2), std::uint8_t{22});
        throw std::out_of_range("player 33");
      },
      std::out_of_range);
  EXPECT_EQ(model_, before);
  EXPECT_EQ(history_.size(), 1u);
  EXPECT_EQ(history_.UndoName(), "team 3 name");

  {
    EditHistory::Group outer(history_, "change 2 values");
    history_.Store(stat(1), std::uint8_t{11});
    try {
      // The throw destroys inner while outer is still open, and the catch keeps it from reaching
      // outer. Stat 2 goes back to 0, stat 1 stays 11, and outer closes with one value, which
      // names the step.
      EditHistory::Group inner(history_, "team 3 player 7");
      history_.Store(stat(2), std::uint8_t{22});
      throw std::out_of_range("player 33");
    } catch (const std::out_of_range&) {
    }
  }
  EXPECT_EQ(model_.team(3).player(7).stat(1), 11);
  EXPECT_EQ(model_.team(3).player(7).stat(2), 0);
  EXPECT_EQ(history_.UndoName(), "team 3 player 7 stat 1");
  history_.Undo();
  EXPECT_EQ(model_, before);
}

TEST_F(EditHistoryTest, AWholeModelStepKeepsThePlacesOfTheImageSavedSince) {
  EditorModel changed = model_;
  changed.team(5).franchise = "IMPORTED";
  ASSERT_TRUE(history_.Apply(changed, ImportStepName("league.txt")));
  EXPECT_FALSE(history_.Apply(changed, "no change"));
  EXPECT_EQ(history_.UndoName(), "import of league.txt");

  // A save moves the rosters: an undo takes back the values, not the places.
  EditorModel saved = model_;
  saved.team(5).pointer(layout::kFieldPlayerList) = 4'100'000;
  // AdoptSaved takes over the new pointer without making a step and marks the present position as
  // the saved one. Undo leaves that position, so the model counts as modified; Redo returns to it.
  history_.AdoptSaved(saved);
  EXPECT_FALSE(history_.modified());
  history_.Undo();
  EXPECT_EQ(model_.team(5).franchise, "");
  EXPECT_EQ(model_.team(5).pointer(layout::kFieldPlayerList), 4'100'000u);
  EXPECT_TRUE(history_.modified());
  history_.Redo();
  EXPECT_FALSE(history_.modified());
}

TEST_F(EditHistoryTest, WorkNoStepMadeStaysModifiedUntilSaved) {
  history_.MarkModified();
  EXPECT_TRUE(history_.modified());
  history_.AdoptSaved(model_);
  EXPECT_FALSE(history_.modified());
}

TEST_F(EditHistoryTest, ASavedStateUndoneAndOverwrittenCannotComeBack) {
  const ModelChange skill{.what = What::kSkill, .team = 1, .index = 3};
  history_.Store(skill, std::uint8_t{10});
  history_.AdoptSaved(model_);
  history_.Undo();
  // The saved state had skill 3 at 10. Storing 30 drops the step that led there, so the next undo
  // reaches the state before either store, and a redo from it would give 30, not the saved 10.
  history_.Store(skill, std::uint8_t{30});
  history_.Undo();
  EXPECT_TRUE(history_.modified());
}

TEST(StepNamesTest, EachValueIsNamedAsTheEditMenuNamesIt) {
  EditorModel model;
  // StepName takes the model because a stat's name can depend on the player: stat 7 is the shot of
  // a skater but the glove of this goalkeeper.
  model.team(2).player(32).stat(kPositionStat) = kGoalkeeperCode;
  const std::pair<ModelChange, std::string> cases[] = {
      {{.what = What::kFranchise, .team = 4}, "team 4 franchise"},
      {{.what = What::kSkill, .team = 4, .index = 6}, "team 4 skill 6"},
      {{.what = What::kColour, .team = 4, .index = 2, .kit = kHomeKit},
       "team 4 home kit section 2 start"},
      {{.what = What::kColour, .team = 4, .index = 8, .kit = kAwayKit},
       "team 4 away kit section 4 end"},
      {{.what = What::kPlayerStat, .team = 2, .player = 1, .index = 7}, "team 2 player 1 shot"},
      {{.what = What::kPlayerStat, .team = 2, .player = 32, .index = 7}, "team 2 player 32 glove"},
      {{.what = What::kPlayerStat, .team = 2, .player = 32, .index = 4}, "team 2 player 32 stat 4"},
      {{.what = What::kSlotFile, .index = 15}, "picture of slot 15"},
      {{}, "values"},
  };
  for (const auto& [change, name] : cases) EXPECT_EQ(StepName(model, change), name);
  EXPECT_EQ(MoveToTeamStepName(2, 3, 7), "move 2 players from team 3 to team 7");
  EXPECT_EQ(DeletePlayersStepName(1, 5), "delete 1 player from team 5");
}

}  // namespace
}  // namespace rinkedit
