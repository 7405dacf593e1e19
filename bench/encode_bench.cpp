// The encoder's share of a save: all 224 gradient sections of a league.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "rom/ramp_encoder.h"

namespace rinkedit {
namespace {

constexpr int kSections = layout::kTeamCount * layout::kKitCount * layout::kSectionCount;

// Start and end colours spread over the whole range, as varied kits would be.
std::array<std::array<Rgb, 2>, kSections> VariedColours() {
  std::array<std::array<Rgb, 2>, kSections> colours{};
  std::uint32_t state = 12345;
  for (auto& section : colours) {
    for (Rgb& colour : section) {
      state = state * 1'664'525u + 1'013'904'223u;
      colour = state >> 8;
    }
  }
  return colours;
}

void BM_EncodeAllSections(benchmark::State& state) {
  const auto colours = VariedColours();
  EncodeGradientSection(0, 0);  // the embedded encoder is built once per program
  for (auto _ : state) {
    for (const auto& [start, end] : colours) {
      benchmark::DoNotOptimize(EncodeGradientSection(start, end));
    }
  }
}
BENCHMARK(BM_EncodeAllSections)->Unit(benchmark::kMicrosecond);

void BM_BuildRampEncoder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RampEncoder(EmbeddedRampTable()));
}
BENCHMARK(BM_BuildRampEncoder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rinkedit
