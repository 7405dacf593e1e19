/*
 * Walks a team's slots once to find named players stranded behind the first unnamed one, gathers
 * such gaps over the teams, and words a gap as an error text.
 */
#include "rom/roster_gaps.h"
#include "rom/roster_problems.h"

namespace rinkedit {

std::optional<RosterGap> FindRosterGap(const EditorModel& model, int t) {
  const Team& team = model.team(t);
  RosterGap gap{t, 0, {}};
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const bool named = !team.player(p).name.empty();
    // Zero means no unnamed slot has been met yet, as players count from 1. With names in slots 1,
    // 2, 4 and 6, unnamed becomes 3 and left_out holds 4 and 6.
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
  CoreError error{.problem = rom_problem::kRosterGap, .where = TeamPlace(model, gap.team)};
  error.where.player = gap.unnamed;
  for (const int p : gap.left_out)
    error.left_out.push_back({p, model.team(gap.team).player(p).name});
  return Describe(error);
}

}  // namespace rinkedit
