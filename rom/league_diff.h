// What changed between two leagues, in the league's own words: team fields,
// players (matched by name, so a player who moved is one change), pictures,
// and a count of the bytes that differ outside every field the editor knows.
//
// DescribeChange (rom/league_diff.cpp) words each change as one line, e.g.
// "team 5 player 7 (J. SMITH) shot: 40 -> 50" or "J. SMITH moved from team 5
// player 7 to team 8 player 3". Changes come in team and player order (by
// where a moved player was), pictures last.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

enum class ChangeKind {
  kValue,          // team, player (0 for a team field), field: from -> to
  kPlayerAdded,    // team, player, player_name
  kPlayerRemoved,  // team, player, player_name
  kPlayerMoved,    // team, player: where from; to_team, to_player: where to
  kPicture,        // slot; from, to: the picture's sizes (logos) or the file chosen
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
  std::size_t differ = 0;  // a picture of a fixed slot: how many of its bytes differ
  friend bool operator==(const LeagueChange&, const LeagueChange&) = default;
};

struct LeagueDiff {
  std::vector<LeagueChange> changes;
  std::size_t other_bytes = 0;  // bytes that differ outside every known field
  std::size_t first_other_offset = 0;
  friend bool operator==(const LeagueDiff&, const LeagueDiff&) = default;
};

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
