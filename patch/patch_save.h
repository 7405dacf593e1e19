// A save that writes a BPS or IPS patch in place of the ROM, for the window and
// rinkedit-cli build: from the loaded ROM file as it is on disk to the very ROM
// a ROM save would write now.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "base/output_file.h"
#include "base/result.h"
#include "patch/checksums.h"
#include "patch/patch.h"
#include "rom/editor_model.h"
#include "rom/picture_source.h"
#include "rom/rom_image.h"
#include "rom/rom_writer.h"

namespace rinkedit {

// Checks `output` as a ROM save does (never the loaded ROM `input`, a chosen
// picture or one of `other_inputs`, written through a symbolic link, never a
// folder or device), builds
// the ROM from `image` and `model` as a ROM save would, reads `input` again and
// writes the patch from it to that ROM, atomically. Refused with the reason,
// writing nothing, by any of those steps, and when `input` has changed or gone
// since it was loaded with `as_loaded`. Neither `image` nor `model` changes:
// the caller adopts the returned ROM as a ROM save does, so that the model's
// rosters and logos stay where its image holds them.
struct SavedPatch {
  BuiltRom rom;                 // the ROM the patch leads to
  std::size_t patch_bytes = 0;  // the size of the patch written
};

Result<SavedPatch> SavePatch(PatchKind kind, const std::filesystem::path& output,
                             const std::filesystem::path& input, const FileIdentity& as_loaded,
                             const RomImage& image, const EditorModel& model,
                             const PictureSource& pictures,
                             const std::vector<InputFile>& other_inputs = {});

}  // namespace rinkedit
