/*
 * Runs a patch save as a chain in which each step needs the one before it: check the output, build
 * the ROM, make the patch from the built bytes, write it. A failed step returns at once, so a
 * refused output costs no build.
 */
#include "save/patch_save.h"

#include <cstdint>
#include <vector>

#include "base/output_file.h"
#include "save/rom_save.h"
#include "save/save_problems.h"

namespace rinkedit {

CoreResult<SavedPatch> SavePatch(const OutputName& output, const std::vector<InputFile>& inputs,
                                 const RomImage& image, const EditorModel& model,
                                 const PictureSource& pictures, const MakePatch& make_patch) {
  Result<OutputPlace> place = CheckOutput(output, inputs, OutputContent::kBinary);
  if (!place) return OutputRefused(place.error());
  CoreResult<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) return built.error();
  const Result<std::vector<std::uint8_t>> patch = make_patch(built->image.bytes());
  if (!patch) {
    return CoreError{.problem = save_problem::kPatchNotMade, .text = patch.error().message};
  }
  if (Status written = WriteOutputPlace(*place, *patch); !written) {
    return OutputRefused(written.error());
  }
  // The built ROM is moved out only here, after make_patch has read its bytes.
  return SavedPatch{std::move(built).value(), patch->size()};
}

}  // namespace rinkedit
