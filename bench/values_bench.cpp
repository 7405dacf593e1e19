// Export and import of the sample ROM's values file, and the import of a file
// with 10,000 section headers, whose time per byte must be that of the sample's
// file: the import is linear in the length of the file.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "values/values_format.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit;

const EditorModel& SampleModel() {
  static const EditorModel model = ParseRom(MakeSampleRom()).value().model;
  return model;
}

// The text of one section of `text`, from its header to the empty line after it.
std::string_view SectionOf(std::string_view text, std::string_view header) {
  const std::string blank_line =
      std::string(values_format::kLineEnd) + std::string(values_format::kLineEnd);
  const std::size_t start = text.find(header);
  const std::size_t end = text.find(blank_line, start) + blank_line.size();
  return text.substr(start, end - start);
}

// The sample's values file with its team names, franchise names and skills
// repeated, one section after another, until the file holds `headers` section headers.
std::string ManySections(int headers) {
  const std::string sample = ExportValues(SampleModel());
  const std::string_view sections[] = {
      SectionOf(sample, values_format::kTeamNames),
      SectionOf(sample, values_format::kFranchiseNames),
      SectionOf(sample, values_format::kTeamSkills),
  };
  std::string text = sample.substr(0, sample.find(values_format::kTeamNames));
  for (int i = 0; i < headers; ++i) text += sections[i % 3];
  return text;
}

void BM_ExportValues(benchmark::State& state) {
  const EditorModel& model = SampleModel();
  for (auto _ : state) {
    std::string text = ExportValues(model);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ExportValues)->Unit(benchmark::kMicrosecond);

// The import with no picture paths: the cost is the reading of the text and the
// copy of the model. `bytes` lets the targets compare the time per byte.
void ImportText(benchmark::State& state, const std::string& text) {
  const EditorModel& model = SampleModel();
  for (auto _ : state) {
    ImportResult result = ImportValues(text, model, {});
    if (!result) state.SkipWithError(Describe(result.error()).c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ImportValues(benchmark::State& state) {
  ImportText(state, ExportValues(SampleModel()));
}
BENCHMARK(BM_ImportValues)->Unit(benchmark::kMicrosecond);

void BM_ImportValuesManySections(benchmark::State& state) {
  ImportText(state, ManySections(10'000));
}
BENCHMARK(BM_ImportValuesManySections)->Unit(benchmark::kMillisecond);

}  // namespace
