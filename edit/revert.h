// Reverting changes of the Changes panel: the values of the league as loaded
// put back for the changes chosen (rom/league_diff.h), as one step named
// "revert <the change>" or "revert N changes" (a value reverted alone is
// named as the value). A slot inserted or deleted and a player who moved go
// back as rom/league_revert.h tells.
#pragma once

#include <vector>

#include "base/core_error.h"
#include "edit/model_edits.h"
#include "rom/editor_model.h"
#include "rom/league_diff.h"

namespace rinkedit {

// True when the model changed; refused, changing nothing, as
// RevertedLeague refuses.
CoreResult<bool> RevertChanges(ModelEdits& history, const EditorModel& loaded,
                               const std::vector<LeagueChange>& chosen);

}  // namespace rinkedit
