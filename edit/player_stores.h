// The player page's stores, each one step of the history: a list's entry, the
// flag boxes, and a stat byte already in the form the store rules give it
// (rom/store_rules.h), with a skater's stat 5 following stats 3 and 4.
#pragma once

#include <cstdint>

#include "edit/model_edits.h"
#include "rom/league_rules.h"

namespace rinkedit {

// Entry `entry` of the list of stat `stat` as the player page shows it for
// player `player` of `team` (edit/player_view.h): the byte that entry stores.
// False, storing nothing, for an entry the list does not have.
bool StoreListEntry(ModelEdits& history, int team, int player, int stat, int entry);

// The seven boxes as the flag byte; a click clears bit 128, which no box shows.
bool StoreFlags(ModelEdits& history, int team, int player, const FlagBoxes& boxes);

// Stat `stat` of the player as `value`. A skater's stat 3 or 4 stores stat 5
// as their sum too, in the same step.
bool StoreStatByte(ModelEdits& history, int team, int player, int stat, std::uint8_t value);

}  // namespace rinkedit
