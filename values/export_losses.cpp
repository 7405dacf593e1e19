/*
 * Walks the model in the order of the values file and gathers sentences about values that would
 * not come back the same. Texts go through CheckText, which looks for commas and line ends; named
 * players behind a team's first unnamed one are gathered into one sentence per team. The model is
 * only read.
 */
#include "values/export_losses.h"

#include <string_view>

#include "rom/layout.h"
#include "rom/league_rules.h"
#include "values/values_problems.h"

namespace rinkedit {
namespace {

// What a comma or a line end in `text`, the value `item`, does to the file.
void CheckText(std::vector<std::string>& losses, std::string_view text, const Where& item) {
  // A text with both a comma and a line end gives two sentences, the comma's first.
  if (text.find(',') != std::string_view::npos) {
    losses.push_back(Describe(
        {.problem = values_problem::kCommaInText, .where = item, .text = std::string(text)}));
  }
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    losses.push_back(Describe({.problem = values_problem::kLineBreakInText, .where = item}));
  }
}

}  // namespace

std::vector<std::string> ExportLosses(const EditorModel& model) {
  std::vector<std::string> losses;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    CheckText(losses, model.team(t).name, {.team = t, .item = ValuesItem::kTeamName});
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Where item = TeamPlace(model, t);
    item.item = ValuesItem::kFranchiseName;
    CheckText(losses, model.team(t).franchise, item);
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    const int listed = RosterLength(team);  // the players the file lists
    for (int p = 1; p <= listed; ++p) {
      Where item = TeamPlace(model, t);
      item.item = ValuesItem::kPlayerName;
      item.player = p;
      CheckText(losses, team.player(p).name, item);
    }
    CoreError dropped{.problem = values_problem::kPlayersAfterUnnamed,
                      .where = TeamPlace(model, t)};
    dropped.where.player = listed + 1;
    // Player listed + 1 is the unnamed one, so the search starts behind it: with 20 listed, 21 is
    // unnamed and a named 22 is left out. A full list leaves the loop nothing to do.
    for (int p = listed + 2; p <= layout::kPlayersPerTeam; ++p) {
      if (!team.player(p).name.empty()) dropped.left_out.push_back({p, team.player(p).name});
    }
    if (!dropped.left_out.empty()) losses.push_back(Describe(dropped));
  }
  for (int s = 0; s <= layout::kSlotCount; ++s) {
    CheckText(losses, model.slot_file(s), {.slot = s, .item = ValuesItem::kPicturePath});
  }
  return losses;
}

}  // namespace rinkedit
