// A paste into the Roster or League table, in two steps, for every front end.
// CheckPaste reads every cell by the rules of the cell it lands in
// (edit/roster_edit.h), and the positions of the team as it would be after
// the paste must be ones the player page offers: it answers what each player
// takes, or the refusal of the whole paste, naming the player, the column
// and the value. StorePaste then stores a checked paste as one step; a paste
// over several teams (the League table) is checked in every team before any
// is stored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "edit/model_edits.h"
#include "edit/roster_edit.h"
#include "rom/editor_model.h"
#include "rom/league_rules.h"

namespace rinkedit {

// A pasted text and the cell it lands in: a player (1..32) and a column of
// the Roster table (edit/roster_cells.h). Texts are the model's bytes
// (edit/typed_text.h).
struct PastedCell {
  int player = 1;
  int column = 0;
  std::string text;
};

// The values one player takes from a paste.
struct PastedPlayer {
  std::optional<std::string> name;
  std::map<int, int> stats;        // stat -> value, the flag byte apart
  std::optional<FlagBoxes> boxes;  // the seven flag boxes, where any was pasted
};

// A paste checked whole, for StorePaste.
struct CheckedPaste {
  int team = 0;
  std::map<int, PastedPlayer> players;  // by player
  // A line for each cell stored otherwise than it reads: a number clamped, a
  // name cut (RosterCellNote).
  std::vector<std::string> notes;
};

// Checks `cells` against team `team` of `model` as it is. An empty cell keeps
// its value (except a name, which it empties); a cell the table does not edit
// (a skater's stat 5, a goalkeeper's six fixed flags) keeps its value. In the
// exact form (a copy made by this editor) list cells hold stored bytes and
// names are taken as they are. The refusal begins "Nothing was pasted".
Result<CheckedPaste> CheckPaste(const EditorModel& model, int team,
                                const std::vector<PastedCell>& cells,
                                CellForm form = CellForm::kShown);

// Stores `paste`, checked against the model as it is now, as one step named
// `step_name` (inside a caller's group, part of its step). The values go in
// as cell edits store them: positions first, a skater's stat 5 following
// stats 3 and 4, the flag byte built from its boxes.
void StorePaste(ModelEdits& edits, const CheckedPaste& paste, const std::string& step_name);

// A pasted text of the League table: the team and player of its row, and a
// column of the League table (edit/roster_cells.h: the team's, then the
// Roster table's).
struct LeagueCell {
  int team = 1;
  int player = 1;
  int column = 0;
  std::string text;
};

// A paste over rows of several teams: each team's cells checked against it,
// in team order; the first refusal ("Team 2: Nothing was pasted: ...") refuses
// them all. A cell of the team column is never pasted.
Result<std::vector<CheckedPaste>> CheckLeaguePaste(const EditorModel& model,
                                                   const std::vector<LeagueCell>& cells);

// The checked teams' pastes as one step ("paste into the League table"); the
// notes of every team, in team order.
std::vector<std::string> StoreLeaguePaste(ModelEdits& edits,
                                          const std::vector<CheckedPaste>& pastes);

}  // namespace rinkedit
