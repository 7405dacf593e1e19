#include "edit/save_questions.h"

#include "rom/league_check.h"
#include "rom/roster_gaps.h"

namespace rinkedit {

SaveQuestions QuestionsBeforeSaving(const EditorModel& model, const PictureSource& pictures,
                                    const std::vector<std::string>& load_warnings) {
  SaveQuestions questions;
  for (const RosterGap& gap : FindRosterGaps(model)) {
    questions.roster_gaps.push_back(DescribeRosterGap(model, gap));
  }
  for (const Finding& finding : CheckLeague(model, LeagueLimits{}, pictures, load_warnings)) {
    switch (finding.kind) {
      case FindingKind::kGoalkeeperBlock:
      case FindingKind::kUnlistedValue:
      case FindingKind::kLoadWarning:
        questions.problems.push_back(DescribeFinding(finding));
        break;
      default:
        break;
    }
  }
  return questions;
}

}  // namespace rinkedit
