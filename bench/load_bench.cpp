// Loading a ROM against its floor: reading the 4 MiB file into a buffer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"

namespace rinkedit {
namespace {

// The sample ROM in a folder of this process, removed when the run ends.
class SampleFile {
 public:
  // The process id in the folder's name keeps two runs at the same time apart.
  SampleFile()
      : folder_(std::filesystem::temp_directory_path() /
                ("rinkedit-bench-load-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    // A failed write is kept here for the benchmarks to report before they start timing.
    written_ = WriteFileAtomic(path(), MakeSampleRom());
  }
  ~SampleFile() {
    // With an error_code a failed removal doesn't throw, which in a destructor would end the
    // program.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path path() const { return folder_ / "league.rom"; }
  const Status& written() const { return written_; }

 private:
  std::filesystem::path folder_;
  Status written_;
};

const SampleFile& Sample() {
  // Made on the first call and shared by both benchmarks; its destructor removes the folder at
  // normal exit.
  static const SampleFile sample;
  return sample;
}

void BM_ReadFile(benchmark::State& state) {
  // This call may have to create the file, so it stands before the timed loop.
  if (!Sample().written()) {
    state.SkipWithError(Sample().written().error().message.c_str());
    return;
  }
  for (auto _ : state) {
    // The buffer is freed within each iteration, so its release counts towards the time as well.
    Result<std::vector<std::uint8_t>> bytes = ReadFile(Sample().path());
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_LoadRom(benchmark::State& state) {
  if (!Sample().written()) {
    state.SkipWithError(Sample().written().error().message.c_str());
    return;
  }
  for (auto _ : state) {
    CoreResult<LoadedRom> loaded = ParseRomFile(Sample().path());
    if (!loaded) {
      state.SkipWithError(Describe(loaded.error()).c_str());
      // SkipWithError doesn't leave the loop by itself.
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadRom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rinkedit
