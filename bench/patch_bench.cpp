// Patches of the sample ROM against what the writer makes of it, unedited,
// with a renamed team and with an edited league: the time to make and apply
// BPS and IPS patches, and the BPS patch's size beside that of `xdelta3 -e -9`
// for the same pair of files (counters "bytes" and "xdelta3"). And a BPS patch
// between two unrelated files of 2 and 8 MiB, whose time per byte shows that
// making a patch takes time in step with the files' size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "patch/bps.h"
#include "patch/ips.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "sample/sample_rom.h"

namespace rinkedit {
namespace {

struct Pair {
  std::vector<std::uint8_t> original;
  std::vector<std::uint8_t> modified;
};

std::vector<std::uint8_t> Saved(const LoadedRom& rom, const EditorModel& model) {
  CoreResult<BuiltRom> built = BuildRom(rom.image, model, MemoryPictureSource());
  if (!built) return {};
  return {built->image.bytes().begin(), built->image.bytes().end()};
}

// A league edited as a modder would in an evening: teams renamed, franchises,
// skills, kits and comments changed, players renamed, re-rated and added.
EditorModel EditedLeague(EditorModel model) {
  for (int t = 1; t <= layout::kTeamCount; t += 3) {
    Team& team = model.team(t);
    team.name = "EDITED " + std::to_string(t);
    team.franchise += " CLUB";
    team.skill(2) = static_cast<std::uint8_t>((team.skill(2) + 10) % 40);
    team.colour(kHomeKit, 1) ^= 0x203040;
    team.colour(kAwayKit, 6) = 0x10E0A0;
    team.comment(1) = "A NEW SEASON FOR TEAM " + std::to_string(t);
    for (int p = 1; p <= 6; ++p) {
      Player& player = team.player(p);
      if (player.name.empty()) {
        player.name = "ROOKIE " + std::to_string(t * 100 + p);
        player.set_stats(model.team(1).player(p).stats());
      } else {
        player.name = "P. " + player.name;
        player.stat(4) = static_cast<std::uint8_t>((player.stat(4) + 7) % 100);
      }
    }
  }
  return model;
}

// Unrelated bytes, the same for every run: nothing of one file is in the other.
std::vector<std::uint8_t> Noise(std::size_t size, std::uint64_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    byte = static_cast<std::uint8_t>(seed >> 56);
  }
  return bytes;
}

enum PairKind { kUnedited, kRenamedTeam, kEditedLeague, kUneditedSeed2, kUnrelated2, kUnrelated8 };

// The sample saved without edits, with team 6 renamed, and edited as a league;
// the sample of another seed saved without edits; unrelated files of 2 and 8 MiB.
const Pair& SamplePair(int which) {
  static const std::vector<Pair> pairs = [] {
    const std::vector<std::uint8_t> sample = MakeSampleRom();
    const LoadedRom rom = ParseRom(sample).value();
    EditorModel renamed = rom.model;
    renamed.team(6).name = "ZEBRAHAVEN";
    const std::vector<std::uint8_t> other = MakeSampleRom(2);
    const LoadedRom other_rom = ParseRom(other).value();
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    return std::vector<Pair>{
        {sample, Saved(rom, rom.model)},
        {sample, Saved(rom, renamed)},
        {sample, Saved(rom, EditedLeague(rom.model))},
        {other, Saved(other_rom, other_rom.model)},
        {Noise(2 * kMiB, 1), Noise(2 * kMiB, 2)},
        {Noise(8 * kMiB, 3), Noise(8 * kMiB, 4)},
    };
  }();
  return pairs[static_cast<std::size_t>(which)];
}

// The size of xdelta3's patch for the pair, or an error.
Result<std::size_t> Xdelta3Size(const Pair& pair) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("rinkedit-bench-xdelta3-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto source = folder / "source", target = folder / "target", patch = folder / "patch";
  Result<std::size_t> size = Error{"xdelta3 did not run (is it installed?)"};
  if (WriteFileAtomic(source, pair.original) && WriteFileAtomic(target, pair.modified)) {
    const std::string command = "xdelta3 -e -9 -f -s " + source.string() + " " + target.string() +
                                " " + patch.string() + " 2>/dev/null";
    std::error_code ec;
    if (std::system(command.c_str()) == 0) size = std::filesystem::file_size(patch, ec);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return size;
}

void BM_CreateBps(benchmark::State& state, int which) {
  const Pair& pair = SamplePair(which);
  std::size_t bytes = 0;
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> patch = CreateBps(pair.original, pair.modified);
    if (!patch) {
      state.SkipWithError(Describe(patch.error()).c_str());
      return;
    }
    bytes = patch->size();
    benchmark::DoNotOptimize(patch);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  const Result<std::size_t> xdelta3 = Xdelta3Size(pair);
  if (!xdelta3) {
    state.SkipWithError(xdelta3.error().message.c_str());
    return;
  }
  state.counters["xdelta3"] = static_cast<double>(*xdelta3);
}
BENCHMARK_CAPTURE(BM_CreateBps, unedited_save, kUnedited)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateBps, renamed_team, kRenamedTeam)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateBps, edited_league, kEditedLeague)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateBps, unedited_save_seed_2, kUneditedSeed2)
    ->Unit(benchmark::kMillisecond);

// `patch` between unrelated files: no copy anywhere, so the whole target goes
// into the patch as new bytes, never more. Counter "bytes": the target's size.
void BM_CreateBpsUnrelated(benchmark::State& state, int which) {
  const Pair& pair = SamplePair(which);
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> patch = CreateBps(pair.original, pair.modified);
    if (!patch) {
      state.SkipWithError(Describe(patch.error()).c_str());
      return;
    }
    state.counters["patch over target"] =
        static_cast<double>(patch->size()) - static_cast<double>(pair.modified.size());
    benchmark::DoNotOptimize(patch);
  }
  state.counters["bytes"] = static_cast<double>(pair.modified.size());
}
BENCHMARK_CAPTURE(BM_CreateBpsUnrelated, 2MiB, kUnrelated2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_CreateBpsUnrelated, 8MiB, kUnrelated8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ApplyBps(benchmark::State& state) {
  const Pair& pair = SamplePair(kUnedited);
  const std::vector<std::uint8_t> patch = CreateBps(pair.original, pair.modified).value();
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> applied = ApplyBps(patch, pair.original);
    if (!applied) {
      state.SkipWithError(Describe(applied.error()).c_str());
      return;
    }
    benchmark::DoNotOptimize(applied);
  }
}
BENCHMARK(BM_ApplyBps)->Unit(benchmark::kMillisecond);

void BM_CreateIps(benchmark::State& state) {
  const Pair& pair = SamplePair(kUnedited);
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> patch = CreateIps(pair.original, pair.modified);
    benchmark::DoNotOptimize(patch);
    state.counters["bytes"] = static_cast<double>(patch ? patch->size() : 0);
  }
}
BENCHMARK(BM_CreateIps)->Unit(benchmark::kMillisecond);

void BM_ApplyIps(benchmark::State& state) {
  const Pair& pair = SamplePair(kUnedited);
  const std::vector<std::uint8_t> patch = CreateIps(pair.original, pair.modified).value();
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> applied = ApplyIps(patch, pair.original);
    benchmark::DoNotOptimize(applied);
  }
}
BENCHMARK(BM_ApplyIps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rinkedit
