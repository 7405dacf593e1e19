// What the league's rules say of a roster (rom/roster_gaps.h,
// rom/league_rules.h, rom/roster_moves.h): the kinds of their CoreErrors, with
// their words. where.team with its name.
#pragma once

#include "base/core_error.h"
#include "rom/problem_parts.h"

namespace rinkedit::rom_problem {

// Roster gaps in the model (where.player: the unnamed one).
// left_out: the named players after it
inline constexpr ProblemKind kRosterGap{
    "{team}: {team name}'s player {player} has no name; a save ends the roster there and leaves "
    "out {left out}",
    kRomParts};

// The goalkeeper block closed by the league's rules.
// left_out: the named players made goalkeepers
inline constexpr ProblemKind kMadeGoalkeepers{
    "{team label}: {named players} made {goalkeepers}: the goalkeepers end the roster in one block "
    "with player 32",
    kRomParts};

// Roster operations refused by the league's rules.
// found: the named players it holds; size: how many more; left_out:
// the named players that would go past slot 32
inline constexpr ProblemKind kRosterFull{
    "{team label}: the roster holds {found} named players, and {size} more would push {named "
    "players} past slot 32; nothing was changed",
    kRomParts};
// left_out: the named skaters that would follow a goalkeeper
inline constexpr ProblemKind kGoalkeeperBlockBroken{
    "{team label}: {named players} would come after a goalkeeper, and the goalkeepers end the "
    "roster in one block with player 32; nothing was changed",
    kRomParts};
// where.player: the unnamed one; left_out: the named players after it
inline constexpr ProblemKind kNamedAfterRosterEnd{
    "{team label}: {named players} would come after player {player}, who has no name and ends the "
    "roster; nothing was changed",
    kRomParts};
// found: the players given; other.team with its name; expected:
// the players taken
inline constexpr ProblemKind kTradeCounts{
    "{team label} would give {found} players and {other team label} {expected}: a trade exchanges "
    "as many players as it takes; nothing was changed",
    kRomParts};
// the players would move to the team they are in
inline constexpr ProblemKind kMoveToSameTeam{
    "{team label}: the players are already in this team; choose another team", kRomParts};

}  // namespace rinkedit::rom_problem
