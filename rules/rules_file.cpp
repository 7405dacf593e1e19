/*
 * Turns a small JSON object into LeagueLimits and stops at the first fault with a reason that
 * quotes the offending key or value. Limits the text leaves out keep their defaults. The file
 * reader only adds a size check and the path in front of the parser's reasons.
 */
#include "rules/rules_file.h"

#include <nlohmann/json.hpp>
#include <string>

#include "base/file_io.h"

namespace rinkedit {
namespace {

constexpr int kLargestNumber = 100'000;

using Json = nlohmann::json;

// A number with a decimal point, such as 20.0, is refused. The range is checked in 64 bits before
// narrowing: 4294967316 is refused here, where a plain cast to int would typically give 20.
Result<int> Count(const std::string& key, const Json& value) {
  if (!value.is_number_integer()) {
    return Error{"\"" + key + "\" must be a whole number, not " + value.dump()};
  }
  const auto number = value.get<std::int64_t>();
  if (number < 0 || number > kLargestNumber) {
    return Error{"\"" + key + "\" must be 0 to " + std::to_string(kLargestNumber) + ", not " +
                 std::to_string(number)};
  }
  return static_cast<int>(number);
}

}  // namespace

Result<LeagueLimits> ParseRulesText(std::string_view text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const Json rules = Json::parse(text.begin(), text.end(), nullptr, false);
  if (rules.is_discarded()) return Error{"not a JSON text"};
  if (!rules.is_object()) return Error{"the rules must be a JSON object, not " + rules.dump()};
  LeagueLimits limits;
  // The library keeps keys sorted, so with several faults the one reported is first by key, not by
  // place in the text.
  for (const auto& [key, value] : rules.items()) {
    if (key == "unique_player_names") {
      if (!value.is_boolean()) {
        return Error{"\"unique_player_names\" must be true or false, not " + value.dump()};
      }
      limits.unique_player_names = value.get<bool>();
      continue;
    }
    // Points at the member to fill, so all four numbers share one check; null marks an unknown
    // key.
    std::optional<int>* limit = key == "min_players"            ? &limits.min_players
                                : key == "max_players"          ? &limits.max_players
                                : key == "max_rating"           ? &limits.max_rating
                                : key == "max_team_skill_total" ? &limits.max_team_skill_total
                                                                : nullptr;
    if (limit == nullptr) {
      return Error{"unknown key \"" + key +
                   "\"; the keys are unique_player_names, min_players, max_players, max_rating "
                   "and max_team_skill_total"};
    }
    const Result<int> number = Count(key, value);
    if (!number) return number.error();
    *limit = *number;
  }
  return limits;
}

Result<LeagueLimits> ReadRulesFile(const std::filesystem::path& path) {
  const std::string shown = PathToUtf8(path);
  const Result<FileContent> content = ReadFileUpTo(path, kMaxRulesFileSize);
  if (!content) return content.error();
  // Exactly 65,536 bytes is still accepted. This comes before parsing, so an oversized file gets
  // this reason and not a JSON one.
  if (content->size > kMaxRulesFileSize) {
    return Error{shown + " is " + std::to_string(content->size) +
                 " bytes; a rules file is at most " + std::to_string(kMaxRulesFileSize)};
  }
  const std::string text(content->bytes.begin(), content->bytes.end());
  Result<LeagueLimits> limits = ParseRulesText(text);
  if (!limits) return Error{shown + ": " + limits.error().message};
  return limits;
}

}  // namespace rinkedit
