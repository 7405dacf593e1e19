// The league check and the league diff of full leagues: every team with 32
// named players, two leagues of different seeds, so that nearly every value
// differs.
#include <benchmark/benchmark.h>

#include <string>

#include "rom/league_check.h"
#include "rom/league_diff.h"
#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"

namespace {

using namespace rinkedit;

// The sample of `seed` with every roster filled to 32 named players.
LoadedRom FullLeague(std::uint32_t seed) {
  LoadedRom rom = ParseRom(MakeSampleRom(seed)).value();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      std::string& name = rom.model.team(t).player(p).name;
      if (name.empty()) name = "P. " + std::to_string(seed * 10000 + t * 100 + p);
    }
  }
  CloseGoalkeeperBlocks(rom.model);
  return rom;
}

const LoadedRom& League(std::uint32_t seed) {
  static const LoadedRom first = FullLeague(1);
  static const LoadedRom second = FullLeague(2);
  return seed == 1 ? first : second;
}

void BM_CheckLeague(benchmark::State& state) {
  const LoadedRom& rom = League(1);
  LeagueLimits limits;
  limits.unique_player_names = true;
  limits.min_players = 20;
  limits.max_players = 26;
  limits.max_rating = 90;
  limits.max_team_skill_total = 250;
  const MemoryPictureSource pictures;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CheckLeague(rom.model, limits, pictures, rom.warnings));
  }
}
BENCHMARK(BM_CheckLeague)->Unit(benchmark::kMicrosecond);

void BM_DiffLeagues(benchmark::State& state) {
  const LoadedRom& a = League(1);
  const LoadedRom& b = League(2);
  std::size_t changes = 0;
  for (auto _ : state) {
    const LeagueDiff diff = DiffRoms(a.image, a.model, b.image, b.model);
    changes = diff.changes.size();
    benchmark::DoNotOptimize(diff);
  }
  state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_DiffLeagues)->Unit(benchmark::kMicrosecond);

}  // namespace
