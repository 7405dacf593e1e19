// The rules file: a league's own limits as a small JSON object, every key
// optional, e.g. {"unique_player_names": true, "min_players": 20,
// "max_players": 26, "max_rating": 90, "max_team_skill_total": 250}. Read
// here, where a JSON library may be used, and handed to the core's check as a
// plain LeagueLimits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/result.h"
#include "rom/league_check.h"

namespace rinkedit {

// The largest rules file read; a real one is a few lines.
inline constexpr std::uint64_t kMaxRulesFileSize = 64 * 1024;

// The limits of a rules file's text. Refused, with the reason: text that is
// not JSON (with the place), a value that is not a JSON object, an unknown key
// (named), a value of the wrong type or a number outside 0 to 100,000.
Result<LeagueLimits> ParseRulesText(std::string_view text);

// The same for a file; the reasons name it.
Result<LeagueLimits> ReadRulesFile(const std::filesystem::path& path);

}  // namespace rinkedit
