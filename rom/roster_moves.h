// Operations on rosters: insert and delete player slots, move players within
// their team, move them to another team and trade them between two teams.
// Each takes the model and gives back a new one, or a refusal that names the
// team, the players and the rule, so that a refused operation changes nothing.
//
// Every result keeps the league's rules (rom/league_rules.h): the goalkeepers
// form one block that ends the roster with player 32, a roster ends at its
// first unnamed player, and no named player is pushed past slot 32. Unnamed
// slots that the goalkeeper rule makes goalkeepers (the empty slots at the end
// of a roster, say) are given the goalkeeper code, as a load does; a named
// player never is: an operation that would need it is refused instead.
//
// Players are numbered 1..32 in the team they are in; a list of players may
// come in any order and with repeats. A number outside 1..32 is a programming
// error, as in editor_model.h.
#pragma once

#include <optional>
#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"

namespace rinkedit {

struct RosterOutcome {
  EditorModel model;
  // Where the players operated on are now (their new numbers in the team
  // that holds them afterwards, ascending): the window selects these rows.
  std::vector<int> placed;
};

// An empty slot at `player`: it and the later players move down one slot;
// slot 32, which must be unnamed, is dropped. The new slot ends the roster
// until it is given a name, so it may leave named players after it.
CoreResult<RosterOutcome> InsertPlayer(const EditorModel& model, int team, int player);

// The players leave the roster: the later ones move up, and the slots freed at
// the end are empty.
CoreResult<RosterOutcome> DeletePlayers(const EditorModel& model, int team,
                                        std::vector<int> players);

// Each run of the players moves one slot up (`by` -1) or down (`by` +1), past
// its neighbour. A run at the start (or the end) stays where it is.
CoreResult<RosterOutcome> ShiftPlayers(const EditorModel& model, int team, std::vector<int> players,
                                       int by);

// The players leave their slots and come back, in roster order, before the
// player who held slot `before` (1..33; 33: at the end), as a drag of rows does.
CoreResult<RosterOutcome> ReorderPlayers(const EditorModel& model, int team,
                                         std::vector<int> players, int before);

// The players leave team `from` (its later players move up) and join team `to`:
// skaters after its last named skater, goalkeepers at the start of its
// goalkeeper block, each in their roster order.
CoreResult<RosterOutcome> MoveToTeam(const EditorModel& model, int from, std::vector<int> players,
                                     int to);

// The players of `team` and as many players of `other` change places: the
// first of one list with the first of the other, and so on, in roster order.
// `placed` holds the slots the players of `team` now have in `other`.
CoreResult<RosterOutcome> TradePlayers(const EditorModel& model, int team, std::vector<int> players,
                                       int other, std::vector<int> other_players);

// The rules every operation keeps, for code that changes a roster in other
// ways (a players spreadsheet): gives the goalkeeper code to the unnamed slots
// of team `team` the goalkeeper rule makes goalkeepers, then refuses a roster
// that leaves out more named players (after its first unnamed one) than
// `left_out_before`, or whose goalkeeper block a named skater breaks.
std::optional<CoreError> KeepRosterRules(EditorModel& model, int team, int left_out_before);
// The named players of `team` after its first unnamed one.
int LeftOutPlayers(const EditorModel& model, int team);

}  // namespace rinkedit
