// Whether a save would overwrite team data that it, or the next load of what it
// wrote, still needs.
//
// A save fills the FreeArea and repacks the LogoArea whole, writes each team's
// name and record at their fixed places, and rewrites skills, colours and
// comments where the loader found them. So it cannot keep:
// - a team record that the TeamTable places anywhere but the team's fixed
//   record (the save's new addresses would not be read back), and a team name
//   read anywhere but its fixed place (the save's name would not be);
// - skills, colours or comments in the FreeArea or the LogoArea, over a fixed
//   name, the team records or tables, or an image slot's picture;
// - skills, colours or comments that overlap one another. Two fields of the
//   same kind at the same address are shared, which the save keeps while they
//   hold the same values.
// Franchise names, rosters and logos may lie anywhere: a save moves them.
#pragma once

#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

// Every such problem of `model` (whose pointers were read from `image`), in
// team order, each naming the team (with its name) and field, e.g. "team 4
// (DUNMARROW): the skills at 4100000 lie in the FreeArea, which a save fills".
// Empty when a save can go ahead. The skills, colours and comments must lie
// inside the image.
std::vector<CoreError> FindSaveConflicts(const RomImage& image, const EditorModel& model);

}  // namespace rinkedit
