// What a front end asks before it saves: the named players a save leaves out
// of their rosters (rom/roster_gaps.h), and what a save would write as the
// league stands that edits since the load brought in: a skater the goalkeeper
// rule makes a goalkeeper, a stored byte no list has an entry for or shows as
// another (rom/league_check.h: CheckStoredValues). What the loaded ROM already
// held is never asked about, nor a load's warnings; the writer refuses the
// other problems itself, with the reason; rules and notes never stop a save.
// Each is one sentence, in team order.
#pragma once

#include <string>
#include <vector>

#include "edit/edit_step.h"
#include "rom/editor_model.h"

namespace rinkedit {

struct SaveQuestions {
  std::vector<std::string> roster_gaps;
  // Each with the step that brought it in, the latest that changed its value:
  // "...; brought in by \"import of values from v.txt\"".
  std::vector<std::string> problems;
};

// `as_loaded` is the league as the ROM was loaded, `done` the steps done since,
// oldest first.
SaveQuestions QuestionsBeforeSaving(const EditorModel& model, const EditorModel& as_loaded,
                                    const std::vector<const EditStep*>& done);

}  // namespace rinkedit
