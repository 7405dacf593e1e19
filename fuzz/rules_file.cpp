// Reads arbitrary bytes as a rules file. Checks that reading never crashes,
// hangs or reads out of bounds, that a refusal always says why, and in at
// most a few hundred characters however long the file, and that accepted
// limits are within their range and read back the same when written out.
// Inputs may be as long as the longest rules file read (kMaxRulesFileSize).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "rules/rules_file.h"

namespace {

using namespace rinkedit;

// The JSON text of `limits`, every key there is.
std::string RulesText(const LeagueLimits& limits) {
  std::string text = "{\"unique_player_names\": ";
  text += limits.unique_player_names ? "true" : "false";
  const auto count = [&](const char* key, const std::optional<int>& value) {
    if (value) text += ", \"" + std::string(key) + "\": " + std::to_string(*value);
  };
  count("min_players", limits.min_players);
  count("max_players", limits.max_players);
  count("max_rating", limits.max_rating);
  count("max_team_skill_total", limits.max_team_skill_total);
  return text + "}";
}

void WriteSeeds(const std::filesystem::path& corpus) {
  fuzz::WriteSeed(corpus / "all.json",
                  "{\"unique_player_names\": true, \"min_players\": 20, \"max_players\": 26,\n"
                  " \"max_rating\": 9.0e1, \"max_team_skill_total\": 250.0}\n");
  fuzz::WriteSeed(corpus / "empty.json", "{}");
  fuzz::WriteSeed(corpus / "repeated.json", "{\"max_rating\": \"x\", \"max_rating\": 90}");
  fuzz::WriteSeed(corpus / "after.json", "{\"min_players\": 18446744073709551615} []");
}

bool InRange(const std::optional<int>& value) {
  return !value || (*value >= 0 && *value <= 100'000);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds, kMaxRulesFileSize);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CoreResult<LeagueLimits> read = ParseRulesText(text);
  if (!read) {
    const std::string reason = Describe(read.error());
    if (reason.empty()) fuzz::Fail("a rules file was refused without a reason");
    if (reason.size() > 400) fuzz::Fail("a refusal of", std::to_string(reason.size()) + " bytes");
    return 0;
  }
  if (!InRange(read->min_players) || !InRange(read->max_players) || !InRange(read->max_rating) ||
      !InRange(read->max_team_skill_total)) {
    fuzz::Fail("a count out of range was accepted:", RulesText(*read));
  }
  const CoreResult<LeagueLimits> again = ParseRulesText(RulesText(*read));
  if (!again || !(*again == *read))
    fuzz::Fail("the rules written out read otherwise:", RulesText(*read));
  return 0;
}
