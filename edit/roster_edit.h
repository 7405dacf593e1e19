// Editing a cell of the Roster or League table (edit/roster_cells.h) by the
// cell's rules, for any front end: a text typed into a cell is read as its
// kind reads it (a number, an entry of its list as shown, a flag 1 or 0, a
// "[value]" only where the cell holds that value), and stored as the player
// page stores the same value. A text that cannot be stored is refused with a
// sentence that names the player, the column and the value, and the cell
// keeps what it held; a number clamped or a name cut is stored and noted.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "edit/edit_history.h"
#include "rom/editor_model.h"

namespace rinkedit {

// The value the text stores in the cell of `column` of `player` (a stat byte,
// or 0 or 1 for a flag box), or the reason why not ("not a number"). Names
// are not read here: any text is a name.
Result<int> ReadRosterCell(const Player& player, int column, std::string_view text);

// "Player 3, column "Shot / Glove": "abc" was not stored: not a rating the list
// offers (40 to 99); the cell keeps 77."
std::string RosterCellRefusal(int player, const Player& shown, int column, std::string_view typed,
                              std::string_view reason);

// "player 3, Stat 1: 300 was stored as 254 (the most it holds)", "player 3,
// Name: cut to 15 characters, "…"", or empty when the text was stored as it reads.
std::string RosterCellNote(int player, int column, std::string_view typed, const Player& stored);

// Stores the text typed into the cell: a name by the name's rule, any other
// cell as it reads; the refusal of a text that cannot be stored. A text equal
// to what the cell shows stores nothing, so passing through a cell keeps what
// it cannot show whole. True when the model changed.
Result<bool> StoreRosterCellText(EditHistory& history, int team, int player, int column,
                                 std::string_view typed);
// Stores a flag box (0 or 1) of a flag column, as the player page's box does.
bool StoreRosterFlag(EditHistory& history, int team, int player, int column, bool checked);

}  // namespace rinkedit
