// How a value typed or picked by the user becomes the value stored in the
// model: one function per kind of typed value, shared by every view that edits
// it (the team and player pages, and any table over the same values), so that
// the same input always stores the same bytes. The limits are the league's
// (rom/league_rules.h); these only read the window's texts. None of them
// touches the model.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace rinkedit {

// The team name: its first 12 characters, upper-cased.
std::string StoredTeamName(const QString& typed);
// The franchise name: its first 13 characters, case as typed.
std::string StoredFranchise(const QString& typed);
// A comment line: its first 29 characters, then the CommentFilter.
std::string StoredComment(const QString& typed);
// A player name: upper-cased, at most 15 characters.
std::string StoredPlayerName(const QString& typed);

// A whole number for stat 1 to 15: rounded half to even and clamped to
// 0..StatLimit(stat) (stat 1 stops at 254).
std::uint8_t StoredStat(double value, int stat);
// A number typed into a stat field: the lenient reading, then StoredStat.
std::uint8_t StoredStatText(const QString& typed, int stat);

}  // namespace rinkedit
