// What a save asks first: players it leaves out, and what edits since the load
// brought in that it writes as it stands, each with the step that brought it;
// never what the loaded league already held, the rules, the notes or what the
// writer refuses.
#include "edit/save_questions.h"

#include <gtest/gtest.h>

#include "edit/edit_history.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

// A league as loaded: team 2 with a named player after an unnamed one, a
// rating byte no entry shows and a skill byte between the entries.
EditorModel Loaded() {
  EditorModel model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    model.team(t).player(32).stat(kPositionStat) = kGoalkeeperCode;
  }
  model.team(2).player(1).name = "A. FIRST";
  model.team(2).player(3).name = "C. THIRD";  // after the unnamed player 2
  model.team(2).player(1).stat(7) = 150;
  model.team(2).skill(4) = 14;
  return model;
}

TEST(SaveQuestionsTest, AskOnlyAboutWhatEditsBroughtInNamingTheStep) {
  const EditorModel loaded = Loaded();
  EditorModel model = loaded;
  EditHistory history(model);
  const auto problems = [&] {
    return QuestionsBeforeSaving(model, loaded, history.DoneSteps()).problems;
  };
  // Nothing edited: the loaded league's bytes are not asked about; its gap is.
  const SaveQuestions as_loaded = QuestionsBeforeSaving(model, loaded, history.DoneSteps());
  ASSERT_EQ(as_loaded.roster_gaps.size(), 1u);
  EXPECT_NE(as_loaded.roster_gaps[0].find("C. THIRD"), std::string::npos);
  EXPECT_TRUE(as_loaded.problems.empty());

  history.Store(ModelChange{.what = What::kTeamName, .team = 2}, std::string("RENAMED"));
  history.Store(ModelChange{.what = What::kPlayerName, .team = 2, .player = 1},
                std::string("A. RENAMED"));
  EXPECT_TRUE(problems().empty()) << "renames bring nothing in";

  history.Store(ModelChange{.what = What::kSkill, .team = 5, .index = 3}, std::uint8_t{25});
  EditorModel imported = model;
  imported.team(7).player(1).name = "G. NEW";
  imported.team(7).player(1).stat(13) = 4;   // a hand byte without an entry
  imported.team(2).player(1).stat(7) = 150;  // as loaded
  history.Apply(imported, "import of values from v.txt");
  EXPECT_EQ(problems(),
            (std::vector<std::string>{
                "team 5: skill 3 is stored as 25, between its list's entries: the list shows 2, "
                "and the byte is kept as it is unless an entry is picked; brought in by \"team 5 "
                "skill 3\"",
                "team 7 player 1 (G. NEW): Hand is stored as 4, which its list has no entry "
                "for; the byte is kept as it is unless an entry is picked; brought in by "
                "\"import of values from v.txt\""}));

  // Taken back, it is asked about no more.
  history.Undo();
  history.Undo();
  EXPECT_TRUE(problems().empty());
}

}  // namespace
}  // namespace rinkedit
