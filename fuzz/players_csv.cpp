// Reads arbitrary bytes as a players spreadsheet onto the sample's league, as
// the window and `build --players` hold it. Checks that reading never
// crashes, hangs or reads out of bounds, that a refusal always says why and
// where, that the caller's league is never changed, and that an accepted
// league comes back whole: its export names nothing it cannot carry, and read
// again onto it gives the same league, whose export is the same spreadsheet.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "values/players_csv.h"

namespace {

using namespace rinkedit;

const EditorModel& Sample() {
  static const EditorModel model = [] {
    EditorModel closed = ParseRom(MakeSampleRom()).value().model;
    CloseGoalkeeperBlocks(closed);
    return closed;
  }();
  return model;
}

// The header and first rows of the sample's spreadsheet as it is written and
// as a spreadsheet program saves it with semicolons, and a few rows of a
// hand-made one. Short seeds keep the target's pace: every byte of an input
// is read twice and written twice.
void WriteSeeds(const std::filesystem::path& corpus) {
  std::string text = WritePlayersCsv(Sample());
  std::size_t end = 0;
  for (int line = 0; line <= 12 && end != std::string::npos; ++line) end = text.find('\n', end + 1);
  text.resize(std::min(text.size(), end + 1));
  fuzz::WriteSeed(corpus / "sample.csv", text);
  std::string semicolons = "sep=;\r\n";
  bool quoted = false;
  for (const char c : text) {
    quoted ^= c == '"';
    semicolons += c == ',' && !quoted ? ';' : c;
  }
  fuzz::WriteSeed(corpus / "semicolons.csv", semicolons);
  fuzz::WriteSeed(corpus / "short.csv",
                  "\xEF\xBB\xBFteam\tslot\tName\tPosition\tShot\tShot byte\n"
                  "2\t1\t\"A, \"\"B\"\"\"\tGoalkeeper\tSprawl\t1\n3\t32\t\xC3\x85SA\t4\t77\t\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const EditorModel pristine = Sample();
  const EditorModel& base = Sample();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CoreResult<PlayersImport> read = ReadPlayersCsv(base, text);
  if (!(base == pristine)) fuzz::Fail("the caller's league changed");
  if (!read) {
    if (Describe(read.error()).empty()) fuzz::Fail("a spreadsheet was refused without a reason");
    return 0;
  }
  if (!PlayersExportLosses(read->model).empty()) {
    fuzz::Fail("an accepted league holds a name the spreadsheet cannot carry:",
               PlayersExportLosses(read->model).front());
  }
  const std::string exported = WritePlayersCsv(read->model);
  const CoreResult<PlayersImport> again = ReadPlayersCsv(read->model, exported);
  if (!again) fuzz::Fail("an export was refused on import:", Describe(again.error()));
  if (!(again->model == read->model)) fuzz::Fail("an export read again gives another league");
  if (WritePlayersCsv(again->model) != exported) fuzz::Fail("an export read again exports another");
  return 0;
}
