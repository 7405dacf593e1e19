/*
 * Answers questions about single stat bytes, captions, goalkeeper blocks and roster length,
 * working on the players and teams it is handed and holding no state beyond constant tables.
 * Numbers in the league's own 1-based counting are checked and turned into table indexes here. The
 * goalkeeper rule is put twice: as a test of one player against the neighbour before, and as a
 * single pass over the roster that finds whom to change. CloseGoalkeeperBlocks writes those
 * changes into the model, and the list it returns is what DescribeMadeGoalkeepers words, against
 * the same model.
 */
#include "rom/league_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/core_error.h"
#include "rom/roster_problems.h"

namespace rinkedit {
namespace {

// Both views point at string literals, so the captions handed out stay valid for the whole run.
struct Caption {
  std::string_view skater;
  std::string_view goalkeeper;
};

// Stats 1 to 15, as the two layouts caption them.
constexpr std::array<Caption, layout::kStatCount> kStatCaptions = {{
    {"Stat 1", "Stat 1"},
    {"Stat 2", "Stat 2"},
    {"Stat 3", "Goalie 3"},
    {"Stat 4", "Goalie 4"},
    {"Stat 5", "Goalie 5"},
    {"Skating", "Style"},
    {"Shot", "Glove"},
    {"Strength", "Stick"},
    {"Handling", "Aggression"},
    {"Defense", "Defense"},
    {"Stat 11", "Stat 11"},
    {"Position", "Position"},
    {"Hand", "Hand"},
    {"Flags", "Flags"},
    {"Stat 15", "Stat 15"},
}};

// Indexed by bit number, so the order of the rows is the order of the bits.
constexpr std::array<Caption, kFlagBits> kFlagNames = {{
    {"SCR1", "N/S"},
    {"SCR2", "SCR2"},
    {"PK1", "PK1"},
    {"PK2", "PK2"},
    {"PP1", "PP1"},
    {"PP2", "PP2"},
    {"CHK", "CHK"},
}};

constexpr std::array<std::string_view, kPositionCount> kPositionNames = {
    "0 - Center",         "1 - Right Wing",    "2 - Left Wing",
    "3 - Right Defender", "4 - Left Defender", "5 - Goalkeeper"};

// Throws before any table is indexed: stat 0 would otherwise wrap to a huge index.
std::size_t StatIndex(int stat) {
  if (stat < 1 || stat > layout::kStatCount) throw std::out_of_range("stat number");
  return static_cast<std::size_t>(stat - 1);
}

}  // namespace

std::uint8_t SkaterSum(const Player& player) {
  // Added as int, so the sum cannot wrap before it is clamped: 200 and 100 give 300, stored as
  // 255.
  const int sum = player.stat(3) + player.stat(4);
  return static_cast<std::uint8_t>(std::min(sum, StatLimit(kSkaterSumStat)));
}

std::string_view StatCaption(int stat, bool goalkeeper) {
  const Caption& caption = kStatCaptions[StatIndex(stat)];
  return goalkeeper ? caption.goalkeeper : caption.skater;
}

std::string_view GoalkeeperFieldCaption(int stat) {
  static constexpr std::array<std::string_view, 4> kFields = {"Goalie 3", "Goalie 4", "Goalie 5",
                                                              "Goalie 6"};
  if (stat < 3 || stat > 6) throw std::out_of_range("goalkeeper field");
  return kFields[static_cast<std::size_t>(stat - 3)];
}

int RatingShown(int entry) {
  // No entry lies within 0.003 of a half, so the way halves round never matters.
  return static_cast<int>(std::lround(entry * 0.597682257 + 40.044757975));
}

std::string RatingEntryText(int entry) {
  return std::to_string(RatingShown(entry)) + " (" + std::to_string(entry) + ")";
}

std::optional<int> RatingEntryOf(std::string_view text, int stored) {
  // The stored entry goes first so that reading back an unchanged rating keeps its byte: "79" with
  // 66 stored stays 66, though entry 65 shows 79 too. A stored byte of 100 or more is no entry and
  // is skipped.
  if (stored >= 0 && stored < kRatingEntries && std::to_string(RatingShown(stored)) == text) {
    return stored;
  }
  for (int entry = 0; entry < kRatingEntries; ++entry) {
    if (RatingEntryText(entry) == text) return entry;
  }
  for (int entry = 0; entry < kRatingEntries; ++entry) {
    if (std::to_string(RatingShown(entry)) == text) return entry;
  }
  return std::nullopt;
}

int RatingEntryNearest(int rating) {
  int nearest = 0;
  for (int entry = 1; entry < kRatingEntries; ++entry) {
    // Strictly less keeps the earlier of two entries that read the same: 79 gives 65, not 66.
    if (std::abs(RatingShown(entry) - rating) < std::abs(RatingShown(nearest) - rating)) {
      nearest = entry;
    }
  }
  return nearest;
}

std::string_view FlagName(int bit, bool goalkeeper) {
  if (bit < 0 || bit >= kFlagBits) throw std::out_of_range("flag bit");
  const Caption& name = kFlagNames[static_cast<std::size_t>(bit)];
  return goalkeeper ? name.goalkeeper : name.skater;
}

FlagBoxes FlagBoxesOf(std::uint8_t flags) {
  FlagBoxes boxes{};
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) boxes[bit] = ((flags >> bit) & 1) != 0;
  return boxes;
}

std::uint8_t FlagsByte(const FlagBoxes& boxes, std::uint8_t kept) {
  // Only bit 128 survives from the old byte: kept 0x85 with just the box of bit 1 ticked gives
  // 0x82.
  int flags = kept & kUnboxedFlag;
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) {
    if (boxes[bit]) flags |= 1 << bit;
  }
  return static_cast<std::uint8_t>(flags);
}

std::string_view PositionName(int code) {
  // A position byte may hold any value, so an unknown code gets an empty name instead of an
  // exception.
  if (code < 0 || code >= kPositionCount) return {};
  return kPositionNames[static_cast<std::size_t>(code)];
}

bool IsGoalkeeper(const Player& player) {
  return player.stat(kPositionStat) == kGoalkeeperCode;
}

bool MustBeGoalkeeper(const Team& team, int p) {
  // The p > 1 test keeps player 0 from being asked for.
  return p == layout::kPlayersPerTeam || (p > 1 && IsGoalkeeper(team.player(p - 1)));
}

PositionChoices PositionChoicesFor(const Team& team, int p) {
  PositionChoices choices;
  if (p != 1 && MustBeGoalkeeper(team, p)) {
    choices.codes = {kGoalkeeperCode};
    choices.forced = true;
    return choices;
  }
  // The first player is never offered the goalkeeper entry; the player just
  // before the block may join it.
  const bool may_join = p != 1 && IsGoalkeeper(team.player(p + 1));
  // Player p + 1 exists whenever it is asked for above, since player 32 has already returned as
  // forced.
  const int entries = may_join ? kGoalkeeperCode + 1 : kGoalkeeperCode;
  for (int code = 0; code < entries; ++code) choices.codes.push_back(code);
  return choices;
}

bool GoalkeeperBlockIsWhole(const Team& team) {
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    // Checking neighbours is enough: each goalkeeper demands the next, up to player 32.
    if (MustBeGoalkeeper(team, p) && !IsGoalkeeper(team.player(p))) return false;
  }
  return true;
}

std::vector<int> SkatersMadeGoalkeepers(const Team& team) {
  std::vector<int> made;
  bool after_goalkeeper = false;
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const bool goalkeeper = IsGoalkeeper(team.player(p));
    // With goalkeepers only at 30 and 32 this collects 31; with none at all, just 32.
    if (!goalkeeper && (after_goalkeeper || p == layout::kPlayersPerTeam)) made.push_back(p);
    after_goalkeeper = after_goalkeeper || goalkeeper;
  }
  return made;
}

std::vector<PlayerPlace> CloseGoalkeeperBlocks(EditorModel& model) {
  std::vector<PlayerPlace> changed;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    for (const int p : SkatersMadeGoalkeepers(team)) {
      team.player(p).stat(kPositionStat) = kGoalkeeperCode;
      changed.push_back({t, p});
    }
  }
  return changed;
}

std::vector<std::string> DescribeMadeGoalkeepers(const EditorModel& model,
                                                 const std::vector<PlayerPlace>& changed) {
  std::vector<std::string> lines;
  // The inner loop advances i past one team's run, so `changed` must be grouped by team to get one
  // line per team.
  for (std::size_t i = 0; i < changed.size();) {
    const int t = changed[i].team;
    const Team& team = model.team(t);
    const int written = RosterLength(team);
    CoreError error{.problem = rom_problem::kMadeGoalkeepers, .where = TeamPlace(model, t)};
    for (; i < changed.size() && changed[i].team == t; ++i) {
      const int p = changed[i].player;
      if (p <= written) error.left_out.push_back({p, team.player(p).name});
    }
    if (error.left_out.empty()) continue;
    lines.push_back(Describe(error));
  }
  return lines;
}

int RosterLength(const Team& team) {
  // A name after a gap does not count: players 1, 2 and 4 named give 2.
  int length = 0;
  while (length < layout::kPlayersPerTeam && !team.player(length + 1).name.empty()) ++length;
  return length;
}

std::size_t RosterBytes(const Team& team) {
  std::size_t bytes = 1;  // the 0xFF
  for (int p = 1, written = RosterLength(team); p <= written; ++p) {
    // Names of 8 and 5 letters make 1 + 24 + 21 = 46 bytes; an empty roster is 1.
    bytes += layout::kStatCount + team.player(p).name.size() + 1;
  }
  return bytes;
}

}  // namespace rinkedit
