// Where each team's big logo lies in a loaded image and how long it is.
//
// A logo can lie only in the LogoArea or in the FreeArea (where the writer
// moves the logos that overflow), so TeamRecord +16 is followed only there and
// only to a picture header; anywhere else the logo is taken from its slot's
// start, with a note.
//
// Sizes come from the writer's logo size record (rom/logo_record.h) when it is
// whole, every logo was found through its TeamRecord and every size fits the
// image. Otherwise a logo ends at the first thing known to follow it: another
// logo, the team data the records point to, the logo size record's place, or
// the end of its area. That is exact when it is another logo's start, or the
// end of the logo's own slot for a logo at its slot's start, as the game ships
// them. Any other end is a guess, narrowed to the next picture header or the
// first long run of filler bytes (0x00 or 0xFF) after the logo's header, and
// comes with a note. A logo is never shorter than a picture header.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"
#include "rom/layout.h"
#include "rom/rom_image.h"

namespace rinkedit {

// Entry t - 1: the file offset TeamRecord +16 of team t points to; nullopt for
// an address outside the image.
using LogoTargets = std::array<std::optional<std::size_t>, layout::kTeamCount>;

// Fills Team::logo of every team. The TeamRecord pointers of `model` must have
// been read from `image`: the other teams' data bounds a logo. The notes (where
// a logo was taken from, a size that is a guess) are in team order and name the
// team by number only: the caller adds the names once it has read them.
std::vector<CoreError> FindLogos(const RomImage& image, const LogoTargets& targets,
                                 EditorModel& model);

}  // namespace rinkedit
