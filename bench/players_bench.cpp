// The players spreadsheet of a full league (896 named players): its export,
// and the import of that text back into the model.
#include <benchmark/benchmark.h>

#include <string>

#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "values/players_csv.h"

namespace {

using namespace rinkedit;

// The sample with every slot of every team named, as a full league has it.
const EditorModel& FullLeague() {
  static const EditorModel model = [] {
    EditorModel full = ParseRom(MakeSampleRom()).value().model;
    (void)CloseGoalkeeperBlocks(full);  // the slots named below join the blocks
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
        std::string& name = full.team(t).player(p).name;
        if (name.empty()) name = "P. " + std::to_string(t * 100 + p);
      }
    }
    return full;
  }();
  return model;
}

void BM_ExportPlayers(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = WritePlayersCsv(FullLeague());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ExportPlayers)->Unit(benchmark::kMicrosecond);

void BM_ImportPlayers(benchmark::State& state) {
  const std::string text = WritePlayersCsv(FullLeague());
  for (auto _ : state) {
    CoreResult<PlayersImport> read = ReadPlayersCsv(FullLeague(), text);
    if (!read) state.SkipWithError(Describe(read.error()).c_str());
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ImportPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
