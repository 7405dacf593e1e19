// A paste into one team's roster, in two steps. CheckPaste reads every cell by
// the rules of the cell it lands in, and the positions of the team as it would
// be after the paste must be ones the player page offers: it answers what each
// player takes, or the refusal of the whole paste, naming the player, the
// column and the value. StorePaste then stores a checked paste; a paste over
// several teams (the league table) is checked in every team before any is
// stored.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rom/league_rules.h"
#include "ui/platform/refusal.h"
#include "ui/tables/roster_model.h"

namespace rinkedit {

// The clipboard format of a copy in the exact form, beside the shown form as text.
inline constexpr const char* kRosterMimeType = "application/x-rinkedit-roster";

// A pasted text and the cell of the roster it lands in.
struct PastedCell {
  int row = 0;  // the player's row, 0..31
  int column = 0;
  QString text;
};

// The values one player takes from a paste.
struct PastedPlayer {
  std::optional<std::string> name;
  std::map<int, int> stats;        // stat -> value, the flag byte apart
  std::optional<FlagBoxes> boxes;  // the seven flag boxes, where any was pasted
  bool goalkeeper = false;         // once the pasted positions are stored
};

// A paste checked whole, for StorePaste.
struct CheckedPaste {
  int team = 0;
  std::map<int, PastedPlayer> players;  // by row
  // A line for each cell stored otherwise than it reads: a number clamped, a
  // name cut (RosterModel::StoreNote).
  QStringList notes;
};

// Checks `cells` against the roster's team as it is. An empty cell keeps its
// value (except a name, which it empties); a cell the table does not edit (a
// skater's stat 5, a goalkeeper's six fixed flags) keeps its value. In the
// exact form (a copy made by this editor) list cells hold stored bytes and
// names are taken as they are, without the typed name's upper case and cut.
// The refusal is titled "Paste refused" and begins "Nothing was pasted".
Answer<CheckedPaste> CheckPaste(const RosterModel& roster, const std::vector<PastedCell>& cells,
                                RosterModel::Form form = RosterModel::Form::kShown);

// Stores `paste`, checked against the model as it is now, as one step named
// `step_name` (inside a caller's group, part of its step). The values go in
// as cell edits store them: positions first, a skater's stat 5 following
// stats 3 and 4, the flag byte built from its boxes.
void StorePaste(ModelEditor& editor, const CheckedPaste& paste, const std::string& step_name);

}  // namespace rinkedit
