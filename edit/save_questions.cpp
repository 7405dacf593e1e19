#include "edit/save_questions.h"

#include <map>
#include <set>
#include <tuple>

#include "rom/league_check.h"
#include "rom/league_rules.h"
#include "rom/roster_gaps.h"

namespace rinkedit {
namespace {

// A finding by its kind, place and value, whatever the names around it are
// now: the same key in two leagues is the same finding.
using FindingKey = std::tuple<FindingKind, int, int, int, int, std::string>;
FindingKey KeyOf(const Finding& f) {
  return {f.kind, f.team, f.player, f.number, f.found, f.field};
}

std::set<FindingKey> KeysOf(const EditorModel& model) {
  std::set<FindingKey> keys;
  for (const Finding& finding : CheckStoredValues(model)) keys.insert(KeyOf(finding));
  return keys;
}

// Whether a value `change` brought `finding` in: the byte it is about, or for
// a goalkeeper block any position or name of the team.
bool ValueBringsIn(const ModelChange& change, const Finding& finding) {
  using What = ModelChange::What;
  if (change.team != finding.team) return false;
  if (finding.kind == FindingKind::kGoalkeeperBlock) {
    return change.what == What::kPlayerName ||
           (change.what == What::kPlayerStat && change.index == kPositionStat);
  }
  if (finding.player == 0) return change.what == What::kSkill && change.index == finding.number;
  return change.what == What::kPlayerStat && change.player == finding.player &&
         change.index == finding.number;
}

// Which done step brought findings in: walked from the latest, the first that
// changed the value a finding is about, or whose replaced model lacked it.
class StepFinder {
 public:
  explicit StepFinder(const std::vector<const EditStep*>& done) : done_(done) {}

  const EditStep* BroughtInBy(const Finding& finding) {
    for (auto step = done_.rbegin(); step != done_.rend(); ++step) {
      if (Brought(**step, finding)) return *step;
    }
    return nullptr;
  }

 private:
  bool Brought(const EditStep& step, const Finding& finding) {
    if (const EditorModel* before = step.HeldModel()) {
      auto [keys, fresh] = held_.try_emplace(&step);
      if (fresh) keys->second = KeysOf(*before);
      return keys->second.count(KeyOf(finding)) == 0;
    }
    if (const auto* group = dynamic_cast<const GroupStep*>(&step)) {
      for (std::size_t i = group->size(); i-- > 0;) {
        if (Brought(group->step(i), finding)) return true;
      }
      return false;
    }
    bool brought = false;
    step.ForEachChange(
        [&](const ModelChange& change) { brought = brought || ValueBringsIn(change, finding); });
    return brought;
  }

  const std::vector<const EditStep*>& done_;
  std::map<const EditStep*, std::set<FindingKey>> held_;  // each model step's, once
};

}  // namespace

SaveQuestions QuestionsBeforeSaving(const EditorModel& model, const EditorModel& as_loaded,
                                    const std::vector<const EditStep*>& done) {
  SaveQuestions questions;
  for (const RosterGap& gap : FindRosterGaps(model)) {
    questions.roster_gaps.push_back(DescribeRosterGap(model, gap));
  }
  const std::set<FindingKey> held = KeysOf(as_loaded);
  StepFinder steps(done);
  for (const Finding& finding : CheckStoredValues(model)) {
    if (held.count(KeyOf(finding)) != 0) continue;
    std::string sentence = DescribeFinding(finding);
    if (const EditStep* step = steps.BroughtInBy(finding)) {
      sentence += "; brought in by \"" + step->name() + "\"";
    }
    questions.problems.push_back(std::move(sentence));
  }
  return questions;
}

}  // namespace rinkedit
