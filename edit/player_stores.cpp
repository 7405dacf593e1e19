/*
 * Turns an edit of the player page into stores on the history, and returns whether the model
 * changed.
 */
#include "edit/player_stores.h"

#include "edit/player_view.h"
#include "edit/step_names.h"

namespace rinkedit {
namespace {

ModelChange StatAt(int team, int player, int stat) {
  return {.what = ModelChange::What::kPlayerStat, .team = team, .player = player, .index = stat};
}

}  // namespace

bool StoreListEntry(ModelEdits& history, int team, int player, int stat, int entry) {
  const PlayerView view = ViewPlayer(history.model().team(team), player);
  for (const ListView& list : view.lists) {
    // The view is built from the model as it is now, so `entry` counts in the list of the player's
    // current layout.
    if (list.stat != stat || !list.enabled) continue;
    if (entry < 0 || entry >= static_cast<int>(list.values.size())) return false;
    return history.Store(StatAt(team, player, stat),
                         static_cast<std::uint8_t>(list.values[static_cast<std::size_t>(entry)]));
  }
  return false;
}

bool StoreFlags(ModelEdits& history, int team, int player, const FlagBoxes& boxes) {
  return history.Store(StatAt(team, player, kFlagStat), FlagsByte(boxes, 0));
}

bool StoreStatByte(ModelEdits& history, int team, int player, int stat, std::uint8_t value) {
  // Only a skater's stat 5 is a sum; a goalkeeper's is a number of its own and must stay
  // untouched.
  const bool sums =
      (stat == 3 || stat == 4) && !IsGoalkeeper(history.model().team(team).player(player));
  if (!sums) return history.Store(StatAt(team, player, stat), value);
  const ModelEdits::Group step(history, StepName(history.model(), StatAt(team, player, stat)));
  bool changed = history.Store(StatAt(team, player, stat), value);
  // SkaterSum reads the model, so the new stat has to be stored first. The group stays open over
  // both stores, and one undo takes both back.
  changed |= history.Store(StatAt(team, player, kSkaterSumStat),
                           SkaterSum(history.model().team(team).player(player)));
  return changed;
}

}  // namespace rinkedit
