// A roster ends at its first player without a name: the writer stops there, so
// a named player after an unnamed one is left out of the written ROM. This
// finds such gaps in the model, so that the user hears of them before saving.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rom/editor_model.h"

namespace rinkedit {

struct RosterGap {
  int team = 0;
  int unnamed = 0;            // the first player without a name
  std::vector<int> left_out;  // the named players after it, in roster order
  friend bool operator==(const RosterGap&, const RosterGap&) = default;
};

// The gap of `team`, or nothing when its named players all come before its
// first unnamed one.
std::optional<RosterGap> FindRosterGap(const EditorModel& model, int team);
// The gaps of all teams, in team order.
std::vector<RosterGap> FindRosterGaps(const EditorModel& model);

// "team 5: HARBOUR's player 3 has no name; a save ends the roster there and
// leaves out 2 named players: 4 A. BERG, 6 C. DAHL".
std::string DescribeRosterGap(const EditorModel& model, const RosterGap& gap);

}  // namespace rinkedit
