/*
 * Runs check, build, patch and write in turn and returns at the first error, so the output is
 * written only once the ROM and its patch are both complete in memory.
 */
#include "patch/patch_save.h"

#include <cstdint>
#include <vector>

#include "base/output_file.h"

namespace rinkedit {

Result<SavedPatch> SavePatch(const std::filesystem::path& output,
                             const std::vector<InputFile>& inputs, const RomImage& image,
                             const EditorModel& model, const PictureSource& pictures,
                             const MakePatch& make_patch) {
  if (Result<std::filesystem::path> target = CheckOutput(output, inputs); !target) {
    return target.error();
  }
  Result<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) return built.error();
  // Needs the finished ROM's bytes, so it runs before the move below hands that ROM to the caller.
  const Result<std::vector<std::uint8_t>> patch = make_patch(built->image.bytes());
  if (!patch) return patch.error();
  if (Status written = WriteOutputAtomic(output, *patch, inputs); !written) return written.error();
  return SavedPatch{std::move(built).value(), patch->size()};
}

}  // namespace rinkedit
