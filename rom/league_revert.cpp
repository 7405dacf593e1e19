#include "rom/league_revert.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "rom/league_rules.h"
#include "rom/roster_moves.h"

namespace rinkedit {
namespace {

using Kind = RosterStep::Kind;

bool Chosen(const std::vector<LeagueChange>& chosen, const LeagueChange& change) {
  return std::find(chosen.begin(), chosen.end(), change) != chosen.end();
}

void RevertTeamValue(const EditorModel& loaded, EditorModel& model, const LeagueChange& c) {
  const Team& was = loaded.team(c.team != 0 ? c.team : 1);
  switch (c.what) {
    case ChangeField::kTeamName:
      model.team(c.team).name = was.name;
      break;
    case ChangeField::kFranchise:
      model.team(c.team).franchise = was.franchise;
      break;
    case ChangeField::kSkill:
      model.team(c.team).skill(c.number) = was.skill(c.number);
      break;
    case ChangeField::kColour:
      model.team(c.team).colour(c.kit, c.number) = was.colour(c.kit, c.number);
      break;
    case ChangeField::kComment:
      model.team(c.team).comment(c.number) = was.comment(c.number);
      break;
    case ChangeField::kSlotFile:
      model.slot_file(c.slot) = loaded.slot_file(c.slot);
      break;
    case ChangeField::kPlayerName:
    case ChangeField::kStat:
    case ChangeField::kNone:
      break;
  }
}

// The changes of one step that are chosen; `moved_back` collects the slots
// that moved players whose move is chosen came to (team, slot in current).
struct StepChoice {
  std::vector<LeagueChange> values;  // names and stats, at their places in current
  bool slot = false;                 // the step's own slot change (added, removed, moved)
};

StepChoice ChoiceOf(const EditorModel& loaded, const EditorModel& current, int team,
                    const RosterStep& step, const std::vector<LeagueChange>& chosen) {
  StepChoice choice;
  for (LeagueChange& change : ChangesOfStep(loaded, current, team, step)) {
    if (!Chosen(chosen, change)) continue;
    if (MovesPlayers(change)) {
      choice.slot = true;
    } else {
      choice.values.push_back(std::move(change));
    }
  }
  return choice;
}

// A name or a stat of the player at its place in current, from where the
// same player is in loaded.
void RevertPlayerValue(const Player& was, EditorModel& model, const LeagueChange& c) {
  Player& player = model.team(c.team).player(c.player);
  if (c.what == ChangeField::kPlayerName) player.name = was.name;
  if (c.what == ChangeField::kStat) player.stat(c.number) = was.stat(c.number);
}

// Takes model's roster operations back in team `t`, from its last step to its
// first, so that the slots of the steps before stay where they are.
CoreResult<EditorModel> RevertSlots(const EditorModel& loaded, EditorModel model, int t,
                                    const std::vector<RosterStep>& steps,
                                    const std::vector<bool>& reverted) {
  // The slot in current that the step at k is, or comes before.
  std::vector<int> slot_at(steps.size());
  int slots = 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    slot_at[k] = steps[k].kind == Kind::kLeft ? slots + 1 : ++slots;
  }
  for (std::size_t k = steps.size(); k-- > 0;) {
    if (!reverted[k]) continue;
    const RosterStep& step = steps[k];
    const int slot = slot_at[k];
    if (step.kind == Kind::kCame) {
      CoreResult<RosterOutcome> left = DeletePlayers(model, t, {slot});
      if (!left) return left.error();
      model = std::move(left).value().model;
    } else if (step.kind == Kind::kLeft) {
      // Back into the slot it left empty, or in before the player there now.
      if (step.shifts || !model.team(t).player(slot).name.empty()) {
        CoreResult<RosterOutcome> room = InsertPlayer(model, t, slot);
        if (!room) return room.error();
        model = std::move(room).value().model;
      }
      model.team(t).player(slot) = loaded.team(t).player(step.a_slot);
    } else {
      model.team(t).player(slot) = loaded.team(t).player(step.a_slot);
    }
  }
  return model;
}

// A skater's stat 5 follows stats 3 and 4 put back: the loaded stat 5 once
// both are as loaded (the ROM's own byte, whatever it holds), else their sum.
void KeepSkaterSum(const Player& was, Player& now) {
  if (IsGoalkeeper(now)) return;
  const bool as_loaded = now.stat(3) == was.stat(3) && now.stat(4) == was.stat(4);
  now.stat(kSkaterSumStat) = as_loaded ? was.stat(kSkaterSumStat) : SkaterSum(now);
}

// The goalkeeper block follows the positions put back in team `t` (slots as
// in current): a player put back as a skater ends the block before it, the
// goalkeepers before it getting their loaded positions back, and every
// player after a goalkeeper is one, as a load makes them.
void KeepGoalkeeperBlock(const EditorModel& loaded, EditorModel& model, int t,
                         const std::vector<RosterStep>& steps, const std::set<int>& put_back) {
  std::map<int, int> loaded_slot;  // slot in current -> the same player's slot in loaded
  for (const RosterStep& step : steps) {
    if (step.kind == Kind::kKept || step.kind == Kind::kReplaced) {
      loaded_slot[step.b_slot] = step.a_slot;
    }
  }
  Team& team = model.team(t);
  for (const int p : put_back) {
    if (IsGoalkeeper(team.player(p))) continue;
    for (int before = 1; before < p; ++before) {
      const auto was = loaded_slot.find(before);
      if (!IsGoalkeeper(team.player(before)) || was == loaded_slot.end()) continue;
      const Player& loaded_player = loaded.team(t).player(was->second);
      if (!IsGoalkeeper(loaded_player)) {
        team.player(before).stat(kPositionStat) = loaded_player.stat(kPositionStat);
      }
    }
  }
  EditorModel closed = model;
  CloseGoalkeeperBlocks(closed);
  team = closed.team(t);
}

}  // namespace

bool MovesPlayers(const LeagueChange& change) {
  return change.kind == ChangeKind::kPlayerAdded || change.kind == ChangeKind::kPlayerRemoved ||
         change.kind == ChangeKind::kPlayerMoved;
}

CoreResult<EditorModel> RevertedLeague(const EditorModel& loaded, const EditorModel& current,
                                       const std::vector<LeagueChange>& chosen) {
  EditorModel model = current;
  for (const LeagueChange& c : chosen) {
    if (c.kind == ChangeKind::kValue || c.kind == ChangeKind::kPicture) {
      RevertTeamValue(loaded, model, c);
    }
  }
  // Names and stats first, at the places current has them; then the slots.
  const RosterSteps teams = MatchRosters(loaded, current);
  std::set<std::pair<int, int>> moved_back;  // (team, slot in current) of moves chosen
  std::map<int, std::set<int>> positions;    // team: slots in current with a position put back
  std::vector<std::vector<bool>> reverted(teams.size());
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::vector<RosterStep>& steps = teams[static_cast<std::size_t>(t - 1)];
    std::vector<bool>& slots = reverted[static_cast<std::size_t>(t - 1)];
    slots.assign(steps.size(), false);
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const RosterStep& step = steps[k];
      const StepChoice choice = ChoiceOf(loaded, current, t, step, chosen);
      if (step.kind != Kind::kCame) {
        const Player& was = loaded.team(t).player(step.a_slot);
        Player* summed = nullptr;  // a skater with a stat 3 or 4 put back
        for (const LeagueChange& value : choice.values) {
          RevertPlayerValue(was, model, value);
          if (value.what != ChangeField::kStat) continue;
          if (value.number == 3 || value.number == 4) {
            summed = &model.team(value.team).player(value.player);
          }
          if (value.number == kPositionStat) positions[value.team].insert(value.player);
        }
        if (summed != nullptr) KeepSkaterSum(was, *summed);
      }
      slots[k] = choice.slot;
      if (choice.slot && step.kind == Kind::kLeft && step.other_team != 0) {
        moved_back.insert({step.other_team, step.other_slot});
      }
    }
  }
  for (const auto& [t, put_back] : positions) {
    KeepGoalkeeperBlock(loaded, model, t, teams[static_cast<std::size_t>(t - 1)], put_back);
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::vector<RosterStep>& steps = teams[static_cast<std::size_t>(t - 1)];
    std::vector<bool>& slots = reverted[static_cast<std::size_t>(t - 1)];
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (steps[k].kind == Kind::kCame && moved_back.count({t, steps[k].b_slot}) != 0) {
        slots[k] = true;
      }
    }
    if (std::find(slots.begin(), slots.end(), true) == slots.end()) continue;
    const int left_out_before = LeftOutPlayers(current, t);
    CoreResult<EditorModel> reverted_team = RevertSlots(loaded, std::move(model), t, steps, slots);
    if (!reverted_team) return reverted_team.error();
    model = std::move(reverted_team).value();
    if (std::optional<CoreError> broken = KeepRosterRules(model, t, left_out_before)) {
      return *broken;
    }
  }
  return model;
}

}  // namespace rinkedit
