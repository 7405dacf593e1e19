/*
 * Puts chosen changes back to their loaded values as one step. RevertChanges first has
 * RevertedLeague build the whole model wanted, then compares the current model with it; the
 * difference is stored value by value through RevertValue, or the built model is applied whole
 * when players move.
 */
#include "edit/revert.h"

#include <algorithm>
#include <utility>

#include "edit/step_names.h"
#include "rom/layout.h"
#include "rom/league_revert.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

// Stores the value of `c` as `reverted` holds it, at the same place.
bool RevertValue(ModelEdits& history, const EditorModel& reverted, const LeagueChange& c) {
  // The reference has to bind to some team even when the change has team 0; the slot file case
  // reads from `reverted` and never uses it.
  const Team& team = reverted.team(c.team != 0 ? c.team : 1);
  switch (c.what) {
    case ChangeField::kTeamName:
      return history.Store(ModelChange{.what = What::kTeamName, .team = c.team}, team.name);
    case ChangeField::kFranchise:
      return history.Store(ModelChange{.what = What::kFranchise, .team = c.team}, team.franchise);
    case ChangeField::kSkill:
      return history.Store(ModelChange{.what = What::kSkill, .team = c.team, .index = c.number},
                           team.skill(c.number));
    case ChangeField::kColour:
      return history.Store(
          ModelChange{.what = What::kColour, .team = c.team, .index = c.number, .kit = c.kit},
          team.colour(c.kit, c.number));
    case ChangeField::kComment:
      return history.Store(ModelChange{.what = What::kComment, .team = c.team, .index = c.number},
                           team.comment(c.number));
    case ChangeField::kPlayerName:
      return history.Store(
          ModelChange{.what = What::kPlayerName, .team = c.team, .player = c.player},
          team.player(c.player).name);
    case ChangeField::kStat:
      return history.Store(
          ModelChange{
              .what = What::kPlayerStat, .team = c.team, .player = c.player, .index = c.number},
          team.player(c.player).stat(c.number));
    case ChangeField::kSlotFile:
      return history.Store(ModelChange{.what = What::kSlotFile, .index = c.slot},
                           reverted.slot_file(c.slot));
    case ChangeField::kNone:
      break;
  }
  return false;
}

}  // namespace

CoreResult<bool> RevertChanges(ModelEdits& history, const EditorModel& loaded,
                               const std::vector<LeagueChange>& chosen) {
  if (chosen.empty()) return false;
  // Built apart from the history's model, so a refusal returns before anything is stored.
  CoreResult<EditorModel> reverted = RevertedLeague(loaded, history.model(), chosen);
  if (!reverted) return reverted.error();
  std::string name = chosen.size() == 1 ? RevertStepName(DescribeChange(chosen[0]))
                                        : RevertStepName(chosen.size());
  // Values alone go back one by one, so that the step names its one value;
  // players taken in or out of slots go back as one model.
  const std::vector<LeagueChange> values = DiffModels(history.model(), *reverted);
  // Both lists are checked, since RevertValue can only write single values and has no case for a
  // player changing slots.
  if (std::any_of(chosen.begin(), chosen.end(), MovesPlayers) ||
      std::any_of(values.begin(), values.end(), MovesPlayers)) {
    return history.Apply(std::move(reverted).value(), std::move(name));
  }
  const ModelEdits::Group step(history, std::move(name));
  bool changed = false;
  // |= runs RevertValue for every change; a short-circuiting || would stop storing after the first
  // success.
  for (const LeagueChange& c : values) changed |= RevertValue(history, *reverted, c);
  return changed;
}

}  // namespace rinkedit
