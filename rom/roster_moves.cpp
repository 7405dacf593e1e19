/*
 * Rearranges rosters on a copy: an operation lays a team's 32 players out as slots, moves them
 * about, and has Place write them into the model inside its RosterOutcome. Place then calls
 * KeepRosterRules; a refusal returns the error and drops that copy, so the caller's model stays as
 * it was. Marks on the slots let MarkedSlots tell where the players ended up, and it must run
 * before Place, which takes the slots away. Operations that lengthen a roster ask PastTheEnd
 * first, because Place cuts the list to 32.
 */
#include "rom/roster_moves.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/roster_gaps.h"
#include "rom/roster_problems.h"

namespace rinkedit {
namespace {

constexpr int kSlots = layout::kPlayersPerTeam;

// A roster being rearranged: its players in slot order, each marked when it is
// one the operation is about (to tell where those end up).
struct Slot {
  Player player;
  bool marked = false;
};
using Slots = std::vector<Slot>;

// Throws on a number outside 1..32 before anything is indexed with it. The result is ascending and
// without repeats, which the count in ReorderPlayers and the pairing in TradePlayers rely on.
std::vector<int> Sorted(std::vector<int> players) {
  for (const int p : players) {
    if (p < 1 || p > kSlots) throw std::out_of_range("player number");
  }
  std::sort(players.begin(), players.end());
  players.erase(std::unique(players.begin(), players.end()), players.end());
  return players;
}

// Indexes by number less one without a check, so the marked numbers must have been through Sorted.
Slots SlotsOf(const Team& team, const std::vector<int>& marked) {
  Slots slots(kSlots);
  for (int p = 1; p <= kSlots; ++p) slots[static_cast<std::size_t>(p - 1)].player = team.player(p);
  for (const int p : marked) slots[static_cast<std::size_t>(p - 1)].marked = true;
  return slots;
}

// The named players beyond slot 32, as a refusal names them.
std::optional<CoreError> PastTheEnd(const EditorModel& model, int t, const Slots& slots,
                                    int added) {
  CoreError error{.problem = rom_problem::kRosterFull, .where = TeamPlace(model, t)};
  for (std::size_t i = kSlots; i < slots.size(); ++i) {
    if (!slots[i].player.name.empty()) {
      // The index counts the added slots too; taking them off gives the number a player behind the
      // insertion had before. With one slot added, index 32 is 32 + 1 - 1 = player 32.
      error.left_out.push_back({static_cast<int>(i) + 1 - added, slots[i].player.name});
    }
  }
  if (error.left_out.empty()) return std::nullopt;
  const Team& team = model.team(t);
  for (int p = 1; p <= kSlots; ++p) error.found += team.player(p).name.empty() ? 0 : 1;
  error.size = static_cast<std::uint64_t>(added);
  return error;
}

int LeftOutCount(const EditorModel& model, int t) {
  const std::optional<RosterGap> gap = FindRosterGap(model, t);
  return gap ? static_cast<int>(gap->left_out.size()) : 0;
}

// Puts `slots` (32 or more, the extra ones unnamed) into team `t` of `model`
// and keeps the rules; `may_open_gap`: the operation makes an unnamed slot
// among named players on purpose (an insert).
std::optional<CoreError> Place(EditorModel& model, int t, Slots slots, bool may_open_gap) {
  // Counted before the slots are overwritten, since the old gap cannot be told afterwards.
  const int left_out_before = LeftOutCount(model, t);
  slots.resize(kSlots);
  Team& team = model.team(t);
  for (int p = 1; p <= kSlots; ++p)
    team.player(p) = std::move(slots[static_cast<std::size_t>(p - 1)].player);
  // At most 31 named players can follow an unnamed one, so a limit of 32 never refuses a gap.
  // Otherwise a gap the roster already had is tolerated but may not grow.
  return KeepRosterRules(model, t, may_open_gap ? kSlots : left_out_before);
}

std::vector<int> MarkedSlots(const Slots& arranged) {
  std::vector<int> placed;
  // The list may still be longer than a roster here; slots past 32 are about to be cut and have no
  // number.
  for (std::size_t i = 0; i < arranged.size() && i < kSlots; ++i) {
    if (arranged[i].marked) placed.push_back(static_cast<int>(i) + 1);
  }
  return placed;
}

// Takes the marked slots out of `slots`, in order.
Slots TakeMarked(Slots& slots) {
  Slots taken;
  Slots kept;
  for (Slot& slot : slots) (slot.marked ? taken : kept).push_back(std::move(slot));
  slots = std::move(kept);
  return taken;
}

// Fills `slots` up to 32 with empty players.
void FillWithEmpty(Slots& slots) {
  while (slots.size() < kSlots) slots.push_back(Slot{});
}

CoreResult<RosterOutcome> Rearranged(const EditorModel& model, int t, Slots arranged,
                                     bool may_open_gap) {
  RosterOutcome outcome{model, {}};
  // Read first, because the call below moves the slots away.
  outcome.placed = MarkedSlots(arranged);
  if (std::optional<CoreError> refusal = Place(outcome.model, t, std::move(arranged), may_open_gap))
    return *refusal;
  return outcome;
}

}  // namespace

// Works in place: the goalkeeper codes it sets stay in the model even when it then refuses, so the
// operations here pass their own copy.
std::optional<CoreError> KeepRosterRules(EditorModel& model, int t, int left_out_before) {
  Team& team = model.team(t);
  for (int p = 1; p <= kSlots; ++p) {
    Player& player = team.player(p);
    if (player.name.empty() && MustBeGoalkeeper(team, p))
      player.stat(kPositionStat) = kGoalkeeperCode;
  }

  // Compares counts rather than refusing every gap, so a roster loaded with a gap can still be
  // edited: with 2 left out before, 2 pass and 3 are refused. A count above a limit of 0 or more
  // also means that the gap read below exists.
  if (LeftOutCount(model, t) > left_out_before) {
    const std::optional<RosterGap> gap = FindRosterGap(model, t);
    CoreError error{.problem = rom_problem::kNamedAfterRosterEnd, .where = TeamPlace(model, t)};
    error.where.player = gap->unnamed;
    for (const int p : gap->left_out) error.left_out.push_back({p, team.player(p).name});
    return error;
  }
  // Every named skater the rule would make a goalkeeper breaks the block.
  CoreError broken{.problem = rom_problem::kGoalkeeperBlockBroken, .where = TeamPlace(model, t)};
  for (const int p : SkatersMadeGoalkeepers(team)) {
    const Player& player = team.player(p);
    if (!player.name.empty()) broken.left_out.push_back({p, player.name});
  }
  if (!broken.left_out.empty()) return broken;
  return std::nullopt;
}

int LeftOutPlayers(const EditorModel& model, int t) {
  return LeftOutCount(model, t);
}

CoreResult<RosterOutcome> InsertPlayer(const EditorModel& model, int t, int player) {
  (void)Sorted({player});  // checks the number
  Slots slots = SlotsOf(model.team(t), {});
  Slot empty;
  // Only the new slot is marked, so placed holds just its number.
  empty.marked = true;
  // A slot inside the goalkeeper block is a goalkeeper's; elsewhere a centre's.
  const bool in_block = player > 1 && IsGoalkeeper(model.team(t).player(player - 1));
  if (in_block) empty.player.stat(kPositionStat) = kGoalkeeperCode;
  slots.insert(slots.begin() + (player - 1), std::move(empty));
  // Must come before Rearranged, where a named player in slot 33 would be cut off without a word.
  if (std::optional<CoreError> full = PastTheEnd(model, t, slots, 1)) return *full;
  return Rearranged(model, t, std::move(slots), true);
}

CoreResult<RosterOutcome> DeletePlayers(const EditorModel& model, int t, std::vector<int> players) {
  // The marked slots are taken out and dropped, so placed comes back empty. Deleting 3 and 5 makes
  // the old player 4 number 3 and the old 6 number 4.
  Slots slots = SlotsOf(model.team(t), Sorted(std::move(players)));
  (void)TakeMarked(slots);
  FillWithEmpty(slots);
  return Rearranged(model, t, std::move(slots), false);
}

CoreResult<RosterOutcome> ShiftPlayers(const EditorModel& model, int t, std::vector<int> players,
                                       int by) {
  if (by != -1 && by != 1) throw std::invalid_argument("shift by one slot");
  Slots slots = SlotsOf(model.team(t), Sorted(std::move(players)));
  if (by < 0) {
    // Walks away from the edge the players move towards, so each marked player moves at most one
    // slot; the other way round, a swap would carry the same player on at every step. A marked
    // neighbour blocks the swap, which keeps a run at the edge in place: with 1, 2 and 4 marked, 1
    // and 2 stay and 4 becomes 3.
    for (std::size_t i = 1; i < slots.size(); ++i) {
      if (slots[i].marked && !slots[i - 1].marked) std::swap(slots[i], slots[i - 1]);
    }
  } else {
    for (std::size_t i = slots.size() - 1; i > 0; --i) {
      if (slots[i - 1].marked && !slots[i].marked) std::swap(slots[i], slots[i - 1]);
    }
  }
  return Rearranged(model, t, std::move(slots), false);
}

CoreResult<RosterOutcome> ReorderPlayers(const EditorModel& model, int t, std::vector<int> players,
                                         int before) {
  if (before < 1 || before > kSlots + 1) throw std::out_of_range("slot to move before");
  const std::vector<int> moving = Sorted(std::move(players));
  Slots slots = SlotsOf(model.team(t), moving);
  // The slot `before` names, counted once the moving players are out.
  const auto ahead = std::count_if(moving.begin(), moving.end(), [&](int p) { return p < before; });
  Slots taken = TakeMarked(slots);
  // Moving 2 and 5 before 7 gives 6 - 2 = 4: the slots kept are 1, 3, 4, 6, 7 and so on, and index
  // 4 is player 7. The two end up as numbers 5 and 6.
  const auto at = static_cast<std::ptrdiff_t>(before - 1) - ahead;
  slots.insert(slots.begin() + at, std::make_move_iterator(taken.begin()),
               std::make_move_iterator(taken.end()));
  return Rearranged(model, t, std::move(slots), false);
}

CoreResult<RosterOutcome> MoveToTeam(const EditorModel& model, int from, std::vector<int> players,
                                     int to) {
  if (from == to) {
    return CoreError{.problem = rom_problem::kMoveToSameTeam, .where = TeamPlace(model, from)};
  }
  Slots source = SlotsOf(model.team(from), Sorted(std::move(players)));
  Slots moving = TakeMarked(source);
  FillWithEmpty(source);

  // Skaters after the last named skater, goalkeepers at the start of the block.
  const Team& target_team = model.team(to);
  const int length = RosterLength(target_team);
  // Ends at the first goalkeeper within the roster's length, or one past that length when there is
  // none.
  int block = 1;
  while (block <= length && !IsGoalkeeper(target_team.player(block))) ++block;
  Slots target = SlotsOf(target_team, {});
  // With skaters first, one insertion point serves both kinds: the skaters end up just ahead of
  // the block and the goalkeepers open it. If the block starts at 21, a skater and a goalkeeper
  // moved in become 21 and 22, and the old 21 becomes 23.
  std::stable_partition(moving.begin(), moving.end(),
                        [](const Slot& slot) { return !IsGoalkeeper(slot.player); });
  const int added = static_cast<int>(moving.size());
  target.insert(target.begin() + (block - 1), std::make_move_iterator(moving.begin()),
                std::make_move_iterator(moving.end()));
  if (std::optional<CoreError> full = PastTheEnd(model, to, target, added)) return *full;

  // Both teams change in this one copy, so a refusal for the second also discards the change to
  // the first.
  RosterOutcome outcome{model, {}};
  if (std::optional<CoreError> refusal = Place(outcome.model, from, std::move(source), false))
    return *refusal;
  outcome.placed = MarkedSlots(target);
  if (std::optional<CoreError> refusal = Place(outcome.model, to, std::move(target), false))
    return *refusal;
  return outcome;
}

CoreResult<RosterOutcome> TradePlayers(const EditorModel& model, int t, std::vector<int> players,
                                       int other, std::vector<int> other_players) {
  if (t == other) {
    return CoreError{.problem = rom_problem::kMoveToSameTeam, .where = TeamPlace(model, t)};
  }
  // Repeats are gone before the counts are compared: 3, 3, 5 against 7, 9 is an even trade of two.
  const std::vector<int> given = Sorted(std::move(players));
  const std::vector<int> taken = Sorted(std::move(other_players));
  if (given.size() != taken.size()) {
    CoreError error{.problem = rom_problem::kTradeCounts, .where = TeamPlace(model, t)};
    error.found = given.size();
    error.expected = taken.size();
    error.other = TeamPlace(model, other);
    return error;
  }
  Slots ours = SlotsOf(model.team(t), {});
  Slots theirs = SlotsOf(model.team(other), {});
  for (std::size_t i = 0; i < given.size(); ++i) {
    Slot& mine = ours[static_cast<std::size_t>(given[i] - 1)];
    Slot& yours = theirs[static_cast<std::size_t>(taken[i] - 1)];
    // Swaps the players but not the marks, then marks the slot that received our player. Giving 5
    // and 2 for 9 and 4 pairs 2 with 4 and 5 with 9, and placed is 4, 9.
    std::swap(mine.player, yours.player);
    yours.marked = true;
  }
  RosterOutcome outcome{model, {}};
  outcome.placed = MarkedSlots(theirs);
  if (std::optional<CoreError> refusal = Place(outcome.model, t, std::move(ours), false))
    return *refusal;
  if (std::optional<CoreError> refusal = Place(outcome.model, other, std::move(theirs), false))
    return *refusal;
  return outcome;
}

}  // namespace rinkedit
