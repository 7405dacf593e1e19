// The league's rules: what each stat byte of a player means and what the
// editor calls it, the positions and the goalkeeper block, where a roster
// ends, and the limits the ROM and the game put on values. The window, the
// values import, the command line and the sample ROM all decide by these, so
// that a rule is stated once.
//
// Numbering is the league's own (teams 1..28, players 1..32, stats 1..15,
// skills 1..7); a number outside its range is a programming error, as in
// editor_model.h. Names are plain ASCII captions as the pages show them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rom/editor_model.h"
#include "rom/layout.h"

namespace rinkedit {

// ---- Stats -----------------------------------------------------------------

// A skater's stat 5 is stats 3 and 4 added up (clamped to a byte); a
// goalkeeper's is a number of its own.
inline constexpr int kSkaterSumStat = 5;
// Stats 6 to 10 are ratings: list entries 0 to 99. A goalkeeper's stat 6 is
// the style instead (0 Sprawl, 1 Standup).
inline constexpr int kFirstRatingStat = 6;
inline constexpr int kLastRatingStat = 10;
inline constexpr int kStyleStat = 6;
inline constexpr int kPositionStat = 12;
inline constexpr int kHandStat = 13;  // 0 left, 1 right
inline constexpr int kFlagStat = 14;

// The most stat `stat` may hold: 254 for stat 1, since a roster record whose
// first byte is 0xFF ends the roster (layout::kRosterEnd); 255 for the rest.
constexpr int StatLimit(int stat) {
  return stat == 1 ? layout::kRosterEnd - 1 : 255;
}

// A skater's stat 5 from its stats 3 and 4: their sum, at most StatLimit(5).
std::uint8_t SkaterSum(const Player& player);
inline constexpr std::string_view kSkaterSumNote = "Stats 3 and 4 added up";

// How the player page and the roster table caption stat `stat` (1..15) of a
// skater or of a goalkeeper: "Stat 1", "Stat 3" / "Goalie 3", "Skating" /
// "Style", "Shot" / "Glove", ..., "Position", "Hand", "Flags", "Stat 15".
std::string_view StatCaption(int stat, bool goalkeeper);
// The goalkeeper layout's number fields for stats 3 to 6: "Goalie 3" to
// "Goalie 6" (stat 6 is shown there as a number beside the style list).
std::string_view GoalkeeperFieldCaption(int stat);

// Ratings (stats 6 to 10 of a skater, 7 to 10 of a goalkeeper): entry i of a
// rating list reads as i x 0.597682257 + 40.044757975, rounded: entry 0 reads
// 40, entry 61 reads 77, entry 99 reads 99. Two entries may read the same.
inline constexpr int kRatingEntries = 100;
int RatingShown(int entry);
// How entry `entry` reads in a rating list: the rating it shows, then the
// byte it stores in brackets: 80 of the 100 entries show a rating another one
// shows too, and a list tells them apart by the byte: entries 65 and 66 read
// "79 (65)" and "79 (66)" (the game shows both as 79), entry 0 "40 (0)".
std::string RatingEntryText(int entry);
// The entry a typed or pasted rating names: "79 (66)", as a list reads, is
// entry 66; "79" is `stored` where that shows 79, else the first entry that
// does. Nothing for a text no entry reads as.
std::optional<int> RatingEntryOf(std::string_view text, int stored);
// The first entry that reads the rating nearest `rating` (40 for anything
// below, 99 for anything above).
int RatingEntryNearest(int rating);
// True when stat `stat` of a skater or a goalkeeper is a rating.
constexpr bool IsRatingStat(int stat, bool goalkeeper) {
  return stat >= kFirstRatingStat && stat <= kLastRatingStat && !(goalkeeper && stat == kStyleStat);
}

// The goalkeeper's style (stat 6) and the hand (stat 13): entry i stores i.
inline constexpr std::array<std::string_view, 2> kStyleNames = {"Sprawl", "Standup"};
inline constexpr std::array<std::string_view, 2> kHandNames = {"Left", "Right"};

// ---- Flags (stat 14) ---------------------------------------------------------

// Bits 1, 2, 4, ..., 64 have a box each; bit 128 has none and is kept.
inline constexpr int kFlagBits = 7;
inline constexpr std::uint8_t kUnboxedFlag = 0x80;
using FlagBoxes = std::array<bool, kFlagBits>;

// The name of flag bit `bit` (0 for bit value 1 ... 6 for 64): "SCR1" (a
// goalkeeper's "N/S"), "SCR2", "PK1", "PK2", "PP1", "PP2", "CHK".
std::string_view FlagName(int bit, bool goalkeeper);
// The boxes of a flag byte, and the byte of seven boxes with bit 128 taken
// from `kept`.
FlagBoxes FlagBoxesOf(std::uint8_t flags);
std::uint8_t FlagsByte(const FlagBoxes& boxes, std::uint8_t kept);

// ---- Positions and the goalkeeper block (stat 12) ------------------------------

// Codes 0 to 4 are skaters; code 5 makes a player a goalkeeper. Any other byte
// is kept as it is and has no name.
inline constexpr int kGoalkeeperCode = 5;
inline constexpr int kPositionCount = 6;
// "0 - Center", "1 - Right Wing", ..., "5 - Goalkeeper"; empty for other codes.
std::string_view PositionName(int code);
bool IsGoalkeeper(const Player& player);

// The goalkeepers of a team form one block at the end of the roster that
// always holds player 32: player 32, and every player after a goalkeeper, is
// one. The block grows or shrinks one player at a time, at its first player.
//
// The codes player p of `team` may be given, in list order: only the
// goalkeeper code for player 32 and after a goalkeeper (`forced`); codes 0 to
// 5 for the player just before a goalkeeper; codes 0 to 4 elsewhere, and for
// player 1 always.
struct PositionChoices {
  std::vector<int> codes;
  bool forced = false;
  friend bool operator==(const PositionChoices&, const PositionChoices&) = default;
};
PositionChoices PositionChoicesFor(const Team& team, int player);

// True when the rule makes player p of `team` a goalkeeper as the team stands:
// p is 32, or the player before p is a goalkeeper.
bool MustBeGoalkeeper(const Team& team, int player);

// True when the goalkeepers of `team` form the block the rule asks for.
bool GoalkeeperBlockIsWhole(const Team& team);

// The skaters of `team` that closing its block makes goalkeepers, in roster
// order: player 32 and every skater after a goalkeeper (each of whom then is
// one, so the rule runs on to the end of the roster). Empty when the block is
// whole.
std::vector<int> SkatersMadeGoalkeepers(const Team& team);

// A player of the league: team 1..28, player 1..32.
struct PlayerPlace {
  int team = 0;
  int player = 0;
  friend bool operator==(const PlayerPlace&, const PlayerPlace&) = default;
};

// Makes every team's goalkeeper block whole, as the rule above has it: each
// player the rule makes a goalkeeper gets the goalkeeper code. Applied where a
// model is made from outside (a loaded ROM, an imported values file), so that
// the pages only ever show blocks that are whole. The players it changed, in
// team and roster order.
std::vector<PlayerPlace> CloseGoalkeeperBlocks(EditorModel& model);

// What a change of CloseGoalkeeperBlocks means for the ROM a save writes: one
// line per team for the changed players it writes (named, before the roster's
// end), e.g. "team 4 (DUNMARROW): players 21 A. VARKO and 22 B. KOLEN made
// goalkeepers: the goalkeepers end the roster in one block with player 32".
// Changes to players a save leaves out are not named.
std::vector<std::string> DescribeMadeGoalkeepers(const EditorModel& model,
                                                 const std::vector<PlayerPlace>& changed);

// ---- Rosters, names and skills ------------------------------------------------

// A roster ends at its first player without a name: the number of players
// before it, 0 to 32. A save writes these and no others.
int RosterLength(const Team& team);
// The bytes of the roster as a save writes it: a record of the stats, the name
// and its NUL for each of those players, then the 0xFF that ends it.
std::size_t RosterBytes(const Team& team);

// Longest texts the pages store; the ROM's own fields are in rom/layout.h.
inline constexpr std::size_t kTeamNameLimit = layout::kTeamNameLength;  // 12, upper case
inline constexpr std::size_t kFranchiseLimit = 13;
inline constexpr std::size_t kCommentLimit = layout::kCommentTextLength;  // 29
inline constexpr std::size_t kPlayerNameLimit = 15;                       // upper case

// Skills 2 to 6 are edited, as 0 to 4 tens: entry k stores the byte 10 x k.
inline constexpr int kFirstEditedSkill = 2;
inline constexpr int kEditedSkills = 5;
inline constexpr int kSkillEntries = 5;
inline constexpr int kSkillStep = 10;
constexpr std::uint8_t SkillOfEntry(int entry) {
  return static_cast<std::uint8_t>(entry * kSkillStep);
}
// The entry that shows the skill byte `skill`: skill / 10 rounded half to even
// (25 shows entry 2, 35 entry 4). kSkillEntries or more for a byte the lists
// have no entry for (46 and above).
constexpr int SkillEntry(std::uint8_t skill) {
  const int tens = skill / kSkillStep;
  const int rest = skill % kSkillStep;
  const bool up = 2 * rest > kSkillStep || (2 * rest == kSkillStep && tens % 2 == 1);
  return up ? tens + 1 : tens;
}

}  // namespace rinkedit
