// Saving a ROM against its floor: writing 4 MiB to a temporary file, flushing
// it to disk and renaming it over the target, as every save does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "sample/sample_rom.h"
#include "save/rom_save.h"

namespace rinkedit {
namespace {

std::filesystem::path BenchOutput(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("rinkedit-bench-") + name);
}

void BM_WriteFileAtomic(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = MakeSampleRom();
  const std::filesystem::path output = BenchOutput("write.rom");
  for (auto _ : state) {
    if (Status written = WriteFileAtomic(output, bytes); !written) {
      state.SkipWithError(written.error().message.c_str());
      break;
    }
  }
  std::filesystem::remove(output);
}
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond);

// Applies the model to the image (names, rosters, 224 gradient sections, logos,
// comments) and writes the new image the same way.
void BM_SaveRom(benchmark::State& state) {
  CoreResult<LoadedRom> loaded = ParseRom(MakeSampleRom());
  if (!loaded) {
    state.SkipWithError(Describe(loaded.error()).c_str());
    return;
  }
  const std::filesystem::path output = BenchOutput("save.rom");
  const FilePictureSource pictures;
  for (auto _ : state) {
    if (CoreStatus saved = SaveRom(output, "", loaded->image, loaded->model, pictures); !saved) {
      state.SkipWithError(Describe(saved.error()).c_str());
      break;
    }
  }
  std::filesystem::remove(output);
}
BENCHMARK(BM_SaveRom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rinkedit
