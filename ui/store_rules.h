// How a value typed or picked by the user becomes the value stored in the
// model: one function per kind of value, shared by every view that edits it
// (the team and player pages, and any table over the same values), so that the
// same input always stores the same bytes. None of them touches the model.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/editor_model.h"

namespace rinkedit {

inline constexpr int kPositionStat = 12;
inline constexpr int kHandStat = 13;
inline constexpr int kFlagStat = 14;
inline constexpr int kFlagBoxes = 7;                // bits 1, 2, 4, ..., 64 have a box each
inline constexpr std::uint8_t kUnboxedFlag = 0x80;  // the flag bit no box shows

// The team name: its first 12 characters, upper-cased.
std::string StoredTeamName(const QString& typed);
// The franchise name: its first 13 characters, case as typed.
std::string StoredFranchise(const QString& typed);
// A comment line: its first 29 characters, then the CommentFilter.
std::string StoredComment(const QString& typed);
// A player name: upper-cased, at most 15 characters.
std::string StoredPlayerName(const QString& typed);

// A whole number for stat 1 to 15: rounded half to even and clamped to a byte;
// stat 1 stops at 254, since a roster record that began with 0xFF would end the
// roster.
std::uint8_t StoredStat(double value, int stat);
// A number typed into a stat field: the lenient reading, then StoredStat.
std::uint8_t StoredStatText(const QString& typed, int stat);
// A skill list's entry k (0 to 4) stands for the skill byte 10 x k.
std::uint8_t StoredSkill(int entry);

// The flag byte from the seven boxes (scr1, scr2, pk1, pk2, pp1, pp2, chk),
// with bit 128, which no box shows, taken from `kept`.
std::uint8_t StoredFlags(const std::array<bool, kFlagBoxes>& boxes, std::uint8_t kept);

// The position codes that player p of `team` may be given, in list order: the
// goalkeeper code 5 only where the goalkeeper block can grow (the player just
// before it), codes 0 to 4 for player 1 and outside the block. `forced` is true
// where the roster rule allows a goalkeeper only (player 32 and every player
// after a goalkeeper): showing such a player stores code 5.
struct PositionChoices {
  std::vector<int> codes;
  bool forced = false;
};
PositionChoices PositionChoicesFor(const Team& team, int player);

}  // namespace rinkedit
