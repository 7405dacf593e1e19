// The picture an image slot of a loaded ROM holds, as bytes a user can save to
// a .bpeg file, edit and choose again for the same slot.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/core_error.h"
#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

// Slot `slot` (1 to 90) of `image`, loaded as `model`: a team logo where the
// loader found it (model.team(t).logo), slot 43 up to its capacity (its last
// four bytes are slot 44's), any other slot whole. The bytes lie in `image`;
// a place outside it is kNoPicture (where.slot, where.at).
Result<std::span<const std::uint8_t>, CoreError> SlotPicture(const RomImage& image,
                                                             const EditorModel& model, int slot);

// A file name for slot `slot`'s picture that every file system takes and no
// shell needs quoted: its number in two digits and its label's letters and
// digits, words joined by hyphens ("15-Team-1-big-logo.bpeg").
std::string SlotFileName(int slot);

}  // namespace rinkedit
