// The rules file: a league's own limits as a small JSON object, every key
// optional, e.g. {"unique_player_names": true, "min_players": 20,
// "max_players": 26, "max_rating": 90, "max_team_skill_total": 250}. Read
// here, where a JSON library may be used, and handed to the core's check as a
// plain LeagueLimits.
//
// What is read: one JSON object and nothing after it (blanks aside). Each key
// once, and only the keys above; unique_player_names true or false; the counts
// whole numbers from 0 to 100,000, however written (20, 20.0 and 2e1 are 20;
// 20.5 is no whole number; 18446744073709551615 is too large). Refusals name
// what is wrong: a syntax error its line and column, a key by name, a value as
// found, cut when long (rules/rules_problems.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/core_error.h"
#include "base/result.h"
#include "rom/league_check.h"

namespace rinkedit {

// The largest rules file read (64 KiB); a real one is a few lines. A longer
// one is refused before it is read, from standard input too.
inline constexpr std::uint64_t kMaxRulesFileSize = 64 * 1024;

// The limits of a rules file's text, or why not.
CoreResult<LeagueLimits> ParseRulesText(std::string_view text);

// The same for a file or standard input, refused as well when it cannot be
// read or is longer than kMaxRulesFileSize. The reasons name the file
// ("standard input").
Result<LeagueLimits> ReadRulesFile(const std::filesystem::path& path);
Result<LeagueLimits> ReadRulesStandardInput();

}  // namespace rinkedit
