// What a save asks first: players it leaves out, and the problems it would
// write all the same; never the rules, the notes or what the writer refuses.
#include "edit/save_questions.h"

#include <gtest/gtest.h>

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

TEST(SaveQuestionsTest, AGapAndAnUnlistedByteAreAskedAboutAndNothingElse) {
  EditorModel model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    model.team(t).player(32).stat(kPositionStat) = kGoalkeeperCode;
  }
  EXPECT_TRUE(QuestionsBeforeSaving(model, MemoryPictureSource(), {}).roster_gaps.empty());
  model.team(2).player(1).name = "A. FIRST";
  model.team(2).player(3).name = "C. THIRD";  // after the unnamed player 2
  model.team(2).player(1).stat(7) = 150;      // no rating entry
  model.team(4).skill(3) = 0;
  const SaveQuestions questions = QuestionsBeforeSaving(model, MemoryPictureSource(), {"guessed"});
  ASSERT_EQ(questions.roster_gaps.size(), 1u);
  EXPECT_NE(questions.roster_gaps[0].find("C. THIRD"), std::string::npos);
  ASSERT_EQ(questions.problems.size(), 2u);
  EXPECT_NE(questions.problems[0].find("150"), std::string::npos);
  EXPECT_NE(questions.problems[1].find("guessed"), std::string::npos);
}

}  // namespace
}  // namespace rinkedit
