#include "values/export_losses.h"

#include <string_view>

#include "base/layout.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

std::string TeamOf(const EditorModel& model, int t) {
  return "team " + std::to_string(t) + " (" + model.team(t).name + ")";
}

// What a comma or a line end in `text` does to the file, or nothing.
void CheckText(std::vector<std::string>& losses, std::string_view text, const std::string& what,
               const char* comma_effect) {
  if (text.find(',') != std::string_view::npos) {
    losses.push_back(what + " \"" + std::string(text) + "\" holds a comma, which ends a value in " +
                     "the values file: " + comma_effect);
  }
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    losses.push_back(what + " holds a line break, which the values file writes as a blank");
  }
}

}  // namespace

std::vector<std::string> ExportLosses(const EditorModel& model) {
  std::vector<std::string> losses;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    CheckText(losses, model.team(t).name, "the name of team " + std::to_string(t),
              "on import every later team name would move one place on");
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    CheckText(losses, model.team(t).franchise, "the franchise name of " + TeamOf(model, t),
              "on import every later franchise name would move one place on");
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    const int listed = RosterLength(team);  // the players the file lists
    for (int p = 1; p <= listed; ++p) {
      CheckText(losses, team.player(p).name,
                "the name of player " + std::to_string(p) + " of " + TeamOf(model, t),
                "on import its rest would be read as the next player's first stat");
    }
    std::vector<int> dropped;
    for (int p = listed + 2; p <= layout::kPlayersPerTeam; ++p) {
      if (!team.player(p).name.empty()) dropped.push_back(p);
    }
    if (!dropped.empty()) {
      std::string numbers;
      for (const int p : dropped) numbers += (numbers.empty() ? "" : ", ") + std::to_string(p);
      losses.push_back(TeamOf(model, t) + ": player " + std::to_string(listed + 1) +
                       " has no name, so the values file ends the team's list there; " +
                       (dropped.size() == 1 ? "the name of player " : "the names of players ") +
                       numbers + " after it would be lost");
    }
  }
  for (int s = 0; s <= layout::kSlotCount; ++s) {
    CheckText(losses, model.slot_file(s), "the picture path of slot " + std::to_string(s),
              "on import every later picture path would move one place on");
  }
  return losses;
}

}  // namespace rinkedit
