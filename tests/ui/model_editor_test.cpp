// The edit layer on its own: what a step keeps, and what it must not keep.
#include <gtest/gtest.h>

#include <vector>

#include "ui/model_editor.h"

namespace rinkedit::testing {
namespace {

// An import is undone after a save moved the rosters and logos: the model
// comes back, but the places stay where the save wrote them, so that the next
// save reads the image it has.
TEST(ModelEditorTest, AnImportUndoneAfterASaveKeepsTheImagesPlaces) {
  EditorModel model;
  model.team(2).name = "LOADED";
  model.team(2).pointer(5) = 1000;
  model.team(2).logo = {5000, 300};
  ModelEditor editor(model);

  EditorModel imported = model;
  imported.team(2).name = "IMPORTED";
  editor.Import(imported, QStringLiteral("import"));
  EditorModel saved = model;
  saved.team(2).pointer(5) = 2000;
  saved.team(2).logo = {6000, 310};
  saved.slot(7).width = 64;
  editor.AdoptSaved(saved);
  EXPECT_TRUE(editor.history().isClean());

  editor.history().undo();
  EXPECT_EQ(model.team(2).name, "LOADED");
  EXPECT_EQ(model.team(2).pointer(5), 2000u);
  EXPECT_EQ(model.team(2).logo, (LogoPlace{6000, 310}));
  EXPECT_EQ(model.slot(7).width, 64);
  editor.history().redo();
  EXPECT_EQ(model, saved);
}

// Values stored within a group are one step; a group that stored nothing new
// makes no step and leaves the steps to redo in place.
TEST(ModelEditorTest, AGroupIsOneStepAndAnEmptyOneLeavesTheHistoryAlone) {
  EditorModel model;
  ModelEditor editor(model);
  std::vector<ModelChange> told;
  QObject::connect(&editor, &ModelEditor::changed,
                   [&](const ModelChange& change, ChangeOrigin) { told.push_back(change); });
  {
    ModelEditor::Group group(editor, QStringLiteral("two stats"));
    editor.SetStat(3, 4, 3, 200);
    editor.SetStat(3, 4, 5, 255);
  }
  ASSERT_EQ(editor.history().count(), 1);
  EXPECT_EQ(editor.history().undoText(), QStringLiteral("two stats"));
  editor.history().undo();
  EXPECT_EQ(model, EditorModel{});
  EXPECT_EQ(told.size(), 4u);  // each value, stored, then taken back

  {
    ModelEditor::Group group(editor, QStringLiteral("nothing new"));
    editor.SetStat(3, 4, 3, 0);  // what it holds already
  }
  EXPECT_EQ(editor.history().count(), 1);
  EXPECT_TRUE(editor.history().canRedo());
  {
    ModelEditor::Group group(editor, QStringLiteral("one value"));
    editor.SetTeamName(3, "ONE");
  }
  EXPECT_EQ(editor.history().undoText(), QStringLiteral("team 3 name"));
}

}  // namespace
}  // namespace rinkedit::testing
