// Imports arbitrary bytes as a values file into the sample ROM's model. Checks
// that the reader never crashes, hangs or reads out of bounds, that a refusal
// always says why and where, and that the caller's model is never changed.
// Inputs may be as long as the longest values file the editor reads
// (kValuesFileLimit): -max_len is set to it unless the command line sets one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit;

const EditorModel& Sample() {
  static const EditorModel model = ParseRom(MakeSampleRom()).value().model;
  return model;
}

// Seeds an empty corpus folder with the sample's values file and a short one.
void WriteSeeds(const std::filesystem::path& corpus) {
  EditorModel model = Sample();
  model.slot_file(1) = "pics/title.bpeg";
  model.slot_file(2) = "odd";
  fuzz::WriteSeed(corpus / "sample.txt", ExportValues(model));
  fuzz::WriteSeed(corpus / "short.txt",
                  "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane\r\n;x\r\n"
                  "[Player stats]\r\nTeam 1\r\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,A\r\nTeam 2\r\n"
                  "[Team skills]\r\n1,2,3\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds, kValuesFileLimit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const EditorModel pristine = Sample();
  const EditorModel& base = Sample();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ImportResult result = ImportValues(text, base, "/values", fuzz::CheckPictureWithoutFiles);
  if (!result && (Describe(result.error()).empty() || result.error().where.line < 1)) std::abort();
  if (!(base == pristine)) std::abort();
  return 0;
}
