// Export and import of the sample ROM's values file.
#include <benchmark/benchmark.h>

#include <string>

#include "rom/rom_loader.h"
#include "rom/sample_rom.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit;

const EditorModel& SampleModel() {
  static const EditorModel model = ParseRom(MakeSampleRom()).value().model;
  return model;
}

void BM_ExportValues(benchmark::State& state) {
  const EditorModel& model = SampleModel();
  for (auto _ : state) {
    std::string text = ExportValues(model);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ExportValues)->Unit(benchmark::kMicrosecond);

// The import with no picture paths, as the sample's file has none: the cost is
// the reading of the text and the copy of the model.
void BM_ImportValues(benchmark::State& state) {
  const EditorModel& model = SampleModel();
  const std::string text = ExportValues(model);
  for (auto _ : state) {
    ImportResult result = ImportValues(text, model, {});
    if (!result) state.SkipWithError(result.refusal().message.c_str());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ImportValues)->Unit(benchmark::kMicrosecond);

}  // namespace
