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

// How cells are written as text and read back. kShown: as the table shows
// them, for spreadsheets. kExact: list and number cells as their stored byte,
// and a pasted name taken as it is (no upper case, no cut), so that a copy pasted into this editor
// gives back every byte (two rating entries can show the same number).
enum class CellForm { kShown, kExact };

// The value the text stores in the cell of `column` of `player` (a stat byte,
// or 0 or 1 for a flag box), or the reason why not ("not a number"). Names
// are not read here: any text is a name. In the shown form an unshowable
// "[value]" is taken only where the cell holds that value, and a rating shown
// by two entries keeps the one stored if it is one of them, else takes the first.
Result<int> ReadRosterCell(const Player& player, int column, std::string_view text,
                           CellForm form = CellForm::kShown);

// How the cell of `column` of `player` reads as copied text: empty where the
// player has no name (but for the name itself).
std::string RosterCellCopyText(const Player& player, int column, CellForm form);

// "Player 3, column "Shot / Glove": "abc" was not stored: not a rating the list
// offers (40 to 99); the cell keeps 77."
std::string RosterCellRefusal(int player, const Player& shown, int column, std::string_view typed,
                              std::string_view reason);

// What the store rules made of `typed`, stored in the cell of `column` of
// player `player` of `team` (a number cell as `stored`), in their words
// (rom/store_rules.h, edit/typed_text.h): "team 2 player 3, Stat 1 clamped to
// 254", "team 2 player 3, Name cut to 15 characters and upper-cased: ...", or
// empty when the text was stored as it reads.
std::string RosterCellNote(int team, int player, int column, std::string_view typed, int stored);

// Stores the text typed into the cell: a name by the name's rule, any other
// cell as it reads; the refusal of a text that cannot be stored. A text equal
// to what the cell shows stores nothing, so passing through a cell keeps what
// it cannot show whole. True when the model changed.
Result<bool> StoreRosterCellText(EditHistory& history, int team, int player, int column,
                                 std::string_view typed);
// Stores a flag box (0 or 1) of a flag column, as the player page's box does.
bool StoreRosterFlag(EditHistory& history, int team, int player, int column, bool checked);

}  // namespace rinkedit
