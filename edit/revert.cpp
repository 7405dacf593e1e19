#include "edit/revert.h"

#include "edit/step_names.h"
#include "rom/layout.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

bool RestorePlayer(EditHistory& history, const EditorModel& loaded, int team, int player) {
  const Player& was = loaded.team(team).player(player);
  bool changed = history.Store(
      ModelChange{.what = What::kPlayerName, .team = team, .player = player}, was.name);
  for (int s = 1; s <= layout::kStatCount; ++s) {
    changed |= history.Store(
        ModelChange{.what = What::kPlayerStat, .team = team, .player = player, .index = s},
        was.stat(s));
  }
  return changed;
}

bool RevertValue(EditHistory& history, const EditorModel& loaded, const LeagueChange& c) {
  const Team& team = loaded.team(c.team != 0 ? c.team : 1);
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
                           loaded.slot_file(c.slot));
    case ChangeField::kNone:
      break;
  }
  return false;
}

}  // namespace

bool RevertChanges(EditHistory& history, const EditorModel& loaded,
                   const std::vector<LeagueChange>& chosen) {
  if (chosen.empty()) return false;
  const EditHistory::Group step(history, chosen.size() == 1
                                             ? RevertStepName(DescribeChange(chosen[0]))
                                             : RevertStepName(chosen.size()));
  bool changed = false;
  for (const LeagueChange& c : chosen) {
    switch (c.kind) {
      case ChangeKind::kPlayerAdded:
      case ChangeKind::kPlayerRemoved:
        changed |= RestorePlayer(history, loaded, c.team, c.player);
        break;
      case ChangeKind::kPlayerMoved:
        changed |= RestorePlayer(history, loaded, c.team, c.player);
        changed |= RestorePlayer(history, loaded, c.to_team, c.to_player);
        break;
      case ChangeKind::kPicture:
      case ChangeKind::kValue:
        changed |= RevertValue(history, loaded, c);
        break;
    }
  }
  return changed;
}

}  // namespace rinkedit
