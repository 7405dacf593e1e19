// Reverting changes of the Changes panel: the values of the league as loaded
// put back for the changes chosen (rom/league_diff.h), as one step named
// "revert <the change>" or "revert N changes". A player added, removed or
// moved comes back whole (name and stats) in the slots the change names.
#pragma once

#include <vector>

#include "edit/edit_history.h"
#include "rom/editor_model.h"
#include "rom/league_diff.h"

namespace rinkedit {

// True when the model changed.
bool RevertChanges(EditHistory& history, const EditorModel& loaded,
                   const std::vector<LeagueChange>& chosen);

}  // namespace rinkedit
