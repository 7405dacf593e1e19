// How a value typed or picked by the user becomes the value stored in the
// model: one function per kind of value, for every front end (the window's
// pages and tables, the players spreadsheet, the web page), so that the same
// input always stores the same bytes. Texts are the model's bytes, one byte a
// character (Latin-1), and numbers already read, as the front end has made them
// of what was typed; the limits are the league's (rom/league_rules.h). None of
// them touches a model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rinkedit {

// ---- Names and texts ---------------------------------------------------------

// The names' rule: letters a-z and the accented small letters of Latin-1 in
// upper case (0xE0 to 0xFE but 0xF7, the division sign); other bytes unchanged.
std::string UpperCased(std::string text);

// The team name: its first 12 characters, upper-cased.
std::string StoredTeamName(std::string_view text);
// The franchise name: its first 13 characters, case as typed.
std::string StoredFranchise(std::string_view text);
// A comment line: its first 29 characters, then the CommentFilter (rom/game_font.h).
std::string StoredComment(std::string_view text);
// A player name: its first 15 characters, upper-cased.
std::string StoredPlayerName(std::string_view text);

// ---- Numbers -----------------------------------------------------------------

// The nearest integer, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// Rounds half to even, then clamps into [low, high]; NaN gives `low`.
int RoundAndClamp(double value, int low, int high);

// A whole number for stat 1 to 15: rounded half to even and clamped to
// 0..StatLimit(stat) (stat 1 stops at 254).
std::uint8_t StoredStat(double value, int stat);

// ---- What a rule did ---------------------------------------------------------
//
// What a front end says as it stores a value, when a rule stored it otherwise
// than it was given; `field` names the value as the user sees it ("team
// name", "comment 2", "stat 1", "player 3, Shot"). Each is empty when the
// value was stored as given. Texts are the model's bytes, one byte a character.

// A text `given` that its rule stored as `stored`: "team name cut to 12
// characters and upper-cased: FROSTBITE HA", "player name upper-cased: A. BERG",
// "comment 2: \"#\" and \"%\" made spaces: TOP  1 LINE, 100  EFFORT".
std::string TextNote(std::string_view field, std::string_view given, std::string_view stored);

// A number `given` that its rule stored as `stored`: "stat 1 clamped to 254".
// Rounding half to even is no change worth a note.
std::string NumberNote(std::string_view field, double given, int stored);

}  // namespace rinkedit
