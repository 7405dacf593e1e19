// What a front end asks before it saves: the named players a save leaves out
// of their rosters (rom/roster_gaps.h), and the problems of the league check a
// save would write all the same (a skater the goalkeeper rule makes a
// goalkeeper, a stored byte no list has an entry for, a load warning). The
// writer refuses the other problems itself, with the reason; rules and notes
// never stop a save. Each is one sentence, in team order.
#pragma once

#include <string>
#include <vector>

#include "rom/editor_model.h"
#include "rom/picture_source.h"

namespace rinkedit {

struct SaveQuestions {
  std::vector<std::string> roster_gaps;
  std::vector<std::string> problems;
};

SaveQuestions QuestionsBeforeSaving(const EditorModel& model, const PictureSource& pictures,
                                    const std::vector<std::string>& load_warnings);

}  // namespace rinkedit
