// Patches of the sample ROM against what the writer makes of it, unedited and
// with a renamed team: the time to make and apply BPS and IPS patches, and the
// BPS patch's size beside that of `xdelta3 -e -9` for the same pair of files
// (counters "bytes" and "xdelta3").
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
  Result<BuiltRom> built = BuildRom(rom.image, model, MemoryPictureSource());
  if (!built) return {};
  return {built->image.bytes().begin(), built->image.bytes().end()};
}

// 0: the sample saved without edits; 1: with team 6 renamed.
const Pair& SamplePair(int which) {
  static const std::vector<Pair> pairs = [] {
    const std::vector<std::uint8_t> sample = MakeSampleRom();
    const LoadedRom rom = ParseRom(sample).value();
    EditorModel renamed = rom.model;
    renamed.team(6).name = "ZEBRAHAVEN";
    return std::vector<Pair>{{sample, Saved(rom, rom.model)}, {sample, Saved(rom, renamed)}};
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
BENCHMARK_CAPTURE(BM_CreateBps, unedited_save, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateBps, renamed_team, 1)->Unit(benchmark::kMillisecond);

void BM_ApplyBps(benchmark::State& state) {
  const Pair& pair = SamplePair(0);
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
  const Pair& pair = SamplePair(0);
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> patch = CreateIps(pair.original, pair.modified);
    benchmark::DoNotOptimize(patch);
    state.counters["bytes"] = static_cast<double>(patch ? patch->size() : 0);
  }
}
BENCHMARK(BM_CreateIps)->Unit(benchmark::kMillisecond);

void BM_ApplyIps(benchmark::State& state) {
  const Pair& pair = SamplePair(0);
  const std::vector<std::uint8_t> patch = CreateIps(pair.original, pair.modified).value();
  for (auto _ : state) {
    PatchResult<std::vector<std::uint8_t>> applied = ApplyIps(patch, pair.original);
    benchmark::DoNotOptimize(applied);
  }
}
BENCHMARK(BM_ApplyIps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rinkedit
