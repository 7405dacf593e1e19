/*
 * Stores one skater stat, then stat 5 as the sum of stats 3 and 4, in one group.
 */
#include "ui/player_stores.h"

#include "ui/store_rules.h"

namespace rinkedit {

void StoreSkaterStat(ModelEditor& editor, int team, int player, int stat, std::uint8_t value) {
  ModelEditor::Group step(editor,
                          editor.StepName({ModelChange::What::kPlayerStat, team, player, stat}));
  editor.SetStat(team, player, stat, value);
  // Read after the store above, so the sum includes it.
  const Player& stored = editor.model().team(team).player(player);
  editor.SetStat(team, player, 5, StoredStat(stored.stat(3) + stored.stat(4), 5));
}

}  // namespace rinkedit
