// Stores of a player's values that take more than one value of the model, shared
// by every view that edits players (the player page and the roster table), so
// that the same edit makes the same step wherever it is made.
#pragma once

#include <cstdint>

#include "ui/edit/model_editor.h"

namespace rinkedit {

// Stat 3 or 4 of a skater, then stat 5 as the clamped sum of the two as
// stored: one undo step.
void StoreSkaterStat(ModelEditor& editor, int team, int player, int stat, std::uint8_t value);

}  // namespace rinkedit
