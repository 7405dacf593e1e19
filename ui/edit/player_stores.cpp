/*
 * Stores the edited stat first and then reads the player back from the model for the sum, so the
 * two calls must keep their order.
 */
#include "ui/edit/player_stores.h"

#include "edit/step_names.h"
#include "rom/league_rules.h"

namespace rinkedit {

void StoreSkaterStat(ModelEditor& editor, int team, int player, int stat, std::uint8_t value) {
  const ModelChange where{
      .what = ModelChange::What::kPlayerStat, .team = team, .player = player, .index = stat};
  const ModelEdits::Group step(editor, StepName(editor.model(), where));
  editor.SetStat(team, player, stat, value);
  editor.SetStat(team, player, kSkaterSumStat, SkaterSum(editor.model().team(team).player(player)));
}

}  // namespace rinkedit
