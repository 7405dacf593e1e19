// The names of the edit steps, as the Edit menu and the History panel show
// them after "Undo" and "Redo": one value ("team 3 name", "team 3 player 7
// shot", "team 3 home kit section 2 start", "picture of slot 15") or one
// operation ("move 2 players from team 3 to team 7", "import of league.txt").
// Every front end names its steps by these, so that a step is called the same
// in the window and on the web page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "edit/model_change.h"
#include "rom/editor_model.h"

namespace rinkedit {

// The History panel's first line: the league before any step.
inline constexpr const char* kLoadedStateName = "<ROM as loaded>";

// The step that stores the one value `change` names in `model` (a stat is
// named as the player holding it is captioned: a goalkeeper's "glove");
// "values" for the whole model.
std::string StepName(const EditorModel& model, const ModelChange& change);

// The player page stored whole, as one step: "team 3 player 7".
std::string PlayerStepName(int team, int player);

// "1 player", "2 players".
std::string PlayerCount(std::size_t count);

// The roster operations of rom/roster_moves.h.
std::string InsertPlayerStepName(int team, int slot);  // "insert a player at team 3 slot 5"
std::string DeletePlayersStepName(std::size_t count, int team);  // "delete 2 players from team 3"
std::string MoveUpStepName(std::size_t count, int team);         // "move 2 players up in team 3"
std::string MoveDownStepName(std::size_t count, int team);
std::string ReorderStepName(std::size_t count, int team);  // a drag: "move 2 players in team 3"
std::string MoveToTeamStepName(std::size_t count, int from, int to);
std::string TradeStepName(std::size_t count, int team, int other);

// Pastes and changes of many values at once.
std::string PasteIntoTeamStepName(int team);  // "paste into team 3"
std::string PasteIntoLeagueStepName();        // "paste into the league table"
std::string ChangeValuesStepName(int count);  // "change 5 values"
// Reverting changes of the Changes panel: "revert <the change's line>", or
// "revert 4 changes".
std::string RevertStepName(std::string_view change_line);
std::string RevertStepName(std::size_t count);

// Imports, named by the file's name.
std::string ImportStepName(std::string_view file);         // "import of league.txt"
std::string ImportPartStepName(std::string_view file);     // "import of part of league.txt"
std::string ImportPlayersStepName(std::string_view file);  // "import of players from p.csv"

}  // namespace rinkedit
