// What changed between two leagues, in the league's own words: team fields,
// players (matched by name, so a player who moved is one change, and a slot
// inserted or deleted is one change, not one for every later player),
// pictures, and a count of the bytes that differ outside every field the
// editor knows.
//
// DescribeChange (rom/league_diff.cpp) words each change as one line, e.g.
// "team 5 player 7 (J. SMITH) shot: 82 -> 87", "J. SMITH moved from team 5
// player 7 to team 8 player 3" or "inserted J. DOE at slot 3 of team 5". A
// rating reads as its list shows it (byte 70 as 82), with the bytes where
// both read the same; a byte no entry shows reads "[146]", as in the pages.
// Changes come in team and player order (by where a moved or deleted player
// was), pictures last.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

enum class ChangeKind {
  kValue,  // team, player (0 for a team field), field: from -> to
  // team, player, player_name (empty: a slot without a name). With `shifts`
  // an inserted slot (player: its slot in the newer league) or a deleted one
  // (player: its slot in the older league): the team's later players moved
  // down or up one slot. Without, a slot named or emptied in place.
  kPlayerAdded,
  kPlayerRemoved,
  kPlayerMoved,  // team, player: where from; to_team, to_player: where to
  kPicture,      // slot; from, to: the picture's sizes (logos) or the file chosen
};

// Which field of a team or player a value change is about, so that a front
// end can put the old value back.
enum class ChangeField {
  kNone,
  kTeamName,
  kFranchise,
  kSkill,    // number: the skill
  kColour,   // kit, number: the endpoint (1..8)
  kComment,  // number: the comment
  kPlayerName,
  kStat,  // number: the stat
  kSlotFile,
};

struct LeagueChange {
  ChangeKind kind = ChangeKind::kValue;
  ChangeField what = ChangeField::kNone;
  int team = 0;
  int player = 0;
  std::string player_name{};  // as it is in the newer league
  int to_team = 0;
  int to_player = 0;
  int slot = 0;
  int kit = 0;
  int number = 0;
  std::string field{};  // "name", "skill 2", "home kit section 2 start", "shot", "picture"
  std::string from{};   // as shown: numbers in decimal, colours as #RRGGBB, comments quoted
  std::string to{};
  bool numeric = false;    // from and to are numbers
  bool rating = false;     // from and to are rating bytes, described as the lists show them
  bool shifts = false;     // kPlayerAdded, kPlayerRemoved: later players moved by it
  std::size_t differ = 0;  // a picture of a fixed slot: how many of its bytes differ
  friend bool operator==(const LeagueChange&, const LeagueChange&) = default;
};

struct LeagueDiff {
  std::vector<LeagueChange> changes;
  std::size_t other_bytes = 0;  // bytes that differ outside every known field
  std::size_t first_other_offset = 0;
  friend bool operator==(const LeagueDiff&, const LeagueDiff&) = default;
};

// How the players of one team in league a correspond to those in league b:
// the walk through both rosters (each its slots up to its last named player)
// in roster order that the changes are worded by. Slots are 1..32.
struct RosterStep {
  enum class Kind {
    kKept,      // the same name in both: a_slot, b_slot (moved by earlier steps)
    kReplaced,  // one slot, renamed, or named or emptied: a_slot, b_slot
    kLeft,      // only in a, at a_slot: deleted, or moved to `other`
    kCame,      // only in b, at b_slot: inserted, or moved from `other`
  };
  Kind kind = Kind::kKept;
  int a_slot = 0;
  int b_slot = 0;
  // kLeft, kCame: where the same player is in the other league, when the
  // player moved (other_team 0 when not).
  int other_team = 0;
  int other_slot = 0;
  // kLeft, kCame: the slot was deleted or inserted, so that the team's later
  // players moved up or down, rather than emptied or named in place.
  bool shifts = false;
  friend bool operator==(const RosterStep&, const RosterStep&) = default;
};
using RosterSteps = std::array<std::vector<RosterStep>, layout::kTeamCount>;  // [team - 1]

// The steps of every team. Players are matched by name: the most of each
// team's roster in order (a renamed slot counts as one step, an insert or a
// delete as one); then a name that left one place and arrived at another has
// moved there, first place to first place in team and roster order.
RosterSteps MatchRosters(const EditorModel& a, const EditorModel& b);

// The changes step `step` of team `team` makes, as DiffModels lists them: a
// moved player's change comes with its kLeft step; the stat changes of a
// player in b come with the step that has b_slot (or, moved, with kLeft).
std::vector<LeagueChange> ChangesOfStep(const EditorModel& a, const EditorModel& b, int team,
                                        const RosterStep& step);

// The changes from model `a` to model `b`: team fields, players, and chosen
// pictures (slot files). No image is looked at.
std::vector<LeagueChange> DiffModels(const EditorModel& a, const EditorModel& b);

// The changes from one ROM to another, each with the model loaded from it:
// DiffModels without slot files, plus every picture whose bytes differ and the
// bytes that differ outside the fields, tables, areas and slots the editor
// knows.
LeagueDiff DiffRoms(const RomImage& a_image, const EditorModel& a, const RomImage& b_image,
                    const EditorModel& b);

// One line, e.g. "team 3 name: ALDERHOLM -> PEERCHECK".
std::string DescribeChange(const LeagueChange& change);
// "1,234 bytes differ outside the known fields, the first at offset 4,100,000".
std::string DescribeOtherBytes(const LeagueDiff& diff);

// 1234567 as "1,234,567".
std::string Grouped(std::size_t number);

}  // namespace rinkedit
