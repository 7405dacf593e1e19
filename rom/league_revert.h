// Putting changes of a league diff (rom/league_diff.h) back: the league as it
// stands with the values of the league as loaded for the changes chosen, and
// everything else as it is.
#pragma once

#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"
#include "rom/league_diff.h"

namespace rinkedit {

// `current` with each change of `chosen` (changes of DiffModels(loaded,
// current)) taken back: a value from `loaded` in place; a slot inserted
// leaves again and one deleted comes back, the later players moving as they
// did; a player who moved leaves the slot moved to and comes back whole to
// the one left; a slot named or emptied in place holds the loaded player
// again. A chosen change that DiffModels(loaded, current) does not list is
// passed over. What follows from the values put back follows them: a
// skater's stat 5 from stats 3 and 4 (the loaded stat 5 once both are as
// loaded), and the goalkeeper block from the positions (a player put back as
// a skater ends the block before it; every player after a goalkeeper is one).
// Refused, as a roster operation is (rom/roster_moves.h), when a
// player coming back would push a named player past slot 32 or the result
// would break a roster's rules.
CoreResult<EditorModel> RevertedLeague(const EditorModel& loaded, const EditorModel& current,
                                       const std::vector<LeagueChange>& chosen);

// True for the changes that take players in or out of a roster's slots (added,
// removed, moved) rather than change a value.
bool MovesPlayers(const LeagueChange& change);

}  // namespace rinkedit
