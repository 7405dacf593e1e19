/*
 * Runs four steps in order, the output check, the build, the patch and the write, and returns the
 * first error, so the output is written only once a whole patch exists.
 */
#include "save/patch_save.h"

#include <cstdint>
#include <vector>

#include "base/output_file.h"

namespace rinkedit {

Result<SavedPatch> SavePatch(const OutputName& output, const std::vector<InputFile>& inputs,
                             const RomImage& image, const EditorModel& model,
                             const PictureSource& pictures, const MakePatch& make_patch) {
  // The check comes first, so that a refused output costs no build.
  Result<OutputPlace> place = CheckOutput(output, inputs, OutputContent::kBinary);
  if (!place) return place.error();
  Result<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) return built.error();
  const Result<std::vector<std::uint8_t>> patch = make_patch(built->image.bytes());
  if (!patch) return patch.error();
  if (Status written = WriteOutputPlace(*place, *patch); !written) return written.error();
  return SavedPatch{std::move(built).value(), patch->size()};
}

}  // namespace rinkedit
