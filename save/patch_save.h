// A save that writes a BPS or IPS patch in place of the ROM, for the window and
// rinkedit-cli build: from the loaded ROM file as it is on disk to the very ROM
// a ROM save would write now.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "base/core_error.h"
#include "base/output_file.h"
#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/picture_source.h"
#include "rom/rom_image.h"
#include "rom/rom_writer.h"

namespace rinkedit {

struct SavedPatch {
  BuiltRom rom;                 // the ROM the patch leads to
  std::size_t patch_bytes = 0;  // the size of the patch written
};

// Makes the patch that leads to `target`, the ROM a ROM save would write; an
// Error with the reason when it cannot. The command line makes it from the ROM
// file as it read it, the window from the loaded file read again from disk.
using MakePatch =
    std::function<Result<std::vector<std::uint8_t>>(std::span<const std::uint8_t> target)>;

// Checks `output` against `inputs` as a ROM save does (save/rom_save.h),
// builds the ROM from `image` and `model` as a ROM save would, and writes the
// patch `make_patch` makes to it (atomically to a file). Refused, writing
// nothing, by any of those steps: as a ROM save is, or kPatchNotMade
// (save/save_problems.h) with the reason `make_patch` gave. Neither `image` nor `model` changes:
// the caller adopts the returned ROM as a ROM save does, so that the model's rosters and logos stay
// where its image holds them.
CoreResult<SavedPatch> SavePatch(const OutputName& output, const std::vector<InputFile>& inputs,
                                 const RomImage& image, const EditorModel& model,
                                 const PictureSource& pictures, const MakePatch& make_patch);

}  // namespace rinkedit
