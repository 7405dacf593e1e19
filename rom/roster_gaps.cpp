#include "rom/roster_gaps.h"

namespace rinkedit {

std::optional<RosterGap> FindRosterGap(const EditorModel& model, int t) {
  const Team& team = model.team(t);
  RosterGap gap{t, 0, {}};
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const bool named = !team.player(p).name.empty();
    if (gap.unnamed == 0) {
      if (!named) gap.unnamed = p;
    } else if (named) {
      gap.left_out.push_back(p);
    }
  }
  if (gap.left_out.empty()) return std::nullopt;
  return gap;
}

std::vector<RosterGap> FindRosterGaps(const EditorModel& model) {
  std::vector<RosterGap> gaps;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (std::optional<RosterGap> gap = FindRosterGap(model, t)) gaps.push_back(std::move(*gap));
  }
  return gaps;
}

std::string DescribeRosterGap(const EditorModel& model, const RosterGap& gap) {
  const Team& team = model.team(gap.team);
  const std::size_t count = gap.left_out.size();
  std::string text = "team " + std::to_string(gap.team) + ": " + team.name + "'s player " +
                     std::to_string(gap.unnamed) +
                     " has no name; a save ends the roster there and leaves out " +
                     std::to_string(count) + (count == 1 ? " named player: " : " named players: ");
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    const int p = gap.left_out[i];
    text += std::to_string(p) + " " + team.player(p).name;
  }
  return text;
}

}  // namespace rinkedit
