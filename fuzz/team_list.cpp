// Reads arbitrary bytes as the team list and the part list of `build --teams
// 3,7-9 --parts names,roster`. Checks that reading never crashes, hangs or
// reads out of bounds, that a refusal always says why, and that an accepted
// list chooses what it names: written out again as numbers and ranges (or
// part names), it reads as the same choice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "values/values_parts.h"

namespace {

using namespace rinkedit;

// "1,3-5,28": the chosen teams as the shortest list of numbers and ranges.
std::string TeamListText(const std::array<bool, layout::kTeamCount>& teams) {
  std::string text;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (!teams[static_cast<std::size_t>(t - 1)]) continue;
    int last = t;
    while (last < layout::kTeamCount && teams[static_cast<std::size_t>(last)]) ++last;
    text += (text.empty() ? "" : ",") + std::to_string(t);
    if (last > t) text += "-" + std::to_string(last);
    t = last;
  }
  return text;
}

std::string PartListText(const std::array<bool, kValuesPartCount>& parts) {
  std::string text;
  for (int p = 0; p < kValuesPartCount; ++p) {
    if (!parts[static_cast<std::size_t>(p)]) continue;
    text += (text.empty() ? "" : ",") + std::string(ValuesPartName(static_cast<ValuesPart>(p)));
  }
  return text;
}

void WriteSeeds(const std::filesystem::path& corpus) {
  fuzz::WriteSeed(corpus / "teams", "3,7-9");
  fuzz::WriteSeed(corpus / "every_team", "1-28");
  fuzz::WriteSeed(corpus / "parts", "names,roster,pictures");
  fuzz::WriteSeed(corpus / "bad", "3,,9-7,029");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CoreResult<std::array<bool, layout::kTeamCount>> teams = ParseTeamList(text);
  if (!teams) {
    if (Describe(teams.error()).empty()) fuzz::Fail("a team list was refused without a reason");
  } else {
    const std::string written = TeamListText(*teams);
    const CoreResult<std::array<bool, layout::kTeamCount>> again = ParseTeamList(written);
    if (!again || *again != *teams) fuzz::Fail("a team list written out reads otherwise:", written);
  }
  const CoreResult<std::array<bool, kValuesPartCount>> parts = ParsePartList(text);
  if (!parts) {
    if (Describe(parts.error()).empty()) fuzz::Fail("a part list was refused without a reason");
  } else {
    const std::string written = PartListText(*parts);
    const CoreResult<std::array<bool, kValuesPartCount>> again = ParsePartList(written);
    if (!again || *again != *parts) fuzz::Fail("a part list written out reads otherwise:", written);
  }
  return 0;
}
