/*
 * Looks a quantiser up in a fixed table of quality percentages, by exact match only.
 */
#include "data/quality_table.h"

#include <array>
#include <utility>

namespace rinkedit {

std::optional<int> QualityOfQuantiser(std::uint8_t quantiser) {
  static constexpr std::array<std::pair<std::uint8_t, int>, 11> kTable{{
      {1, 100},
      {8, 96},
      {10, 95},
      {20, 90},
      {24, 88},
      {30, 85},
      {40, 80},
      {50, 75},
      {59, 70},
      {79, 60},
      {99, 50},
  }};
  for (const auto& [q, percent] : kTable) {
    if (q == quantiser) return percent;
  }
  // No rounding to a neighbour: 8 gives 96 and 10 gives 95, but 9 ends here.
  return std::nullopt;
}

}  // namespace rinkedit
