// The ROM writer: applies the editor model to the ROM image, building the new
// 4,194,304-byte image in memory (save/rom_save.h writes it to a file).
//
// Every save rewrites, for all 28 teams: the name (blank-filled to 12 at its
// fixed place), franchise name and roster (relocated into the FreeArea, with
// TeamRecord +4, +24 and the PlayerListTable entry rewritten), the 7 skills,
// the 4 gradient sections of both kits (their loaded words where their colours
// are unchanged, else re-encoded: rom/written_gradients.h), the 4 comments (29
// characters and a NUL each, or a field as loaded: rom/in_place_fields.h); the
// chosen picture of every slot that is not a
// logo; and the 28 logos, repacked in team order from the LogoArea's start,
// those that would end past it moved back to back into the FreeArea from the
// first even offset after the rosters (TeamRecord +16 rewritten), their sizes
// recorded at the FreeArea's very end (rom/logo_record.h). No other byte
// changes.
//
// All or nothing: every limit is checked before anything is written, and a
// refusal leaves the caller's image and model as they were. The refusal is a
// CoreError (base/core_error.h) that names the item and, for a limit, how many
// bytes are over.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/core_error.h"
#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/picture_source.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct BuiltRom {
  RomImage image;
  // The caller's model as the save leaves it: team names blank-filled or cut to
  // 12 characters; each team's logo place, franchise, logo and roster pointers
  // where the new image holds them. Everything else as it was.
  EditorModel model;
};

// Builds the new image from `image` and `model` without changing either.
// Unchanged logos are taken from Team::logo (the slot's start and size when
// that is empty); chosen pictures from `pictures`. Refused, with the reason:
// - a player record that would begin with 0xFF (stat 1 of 255), or a player or
//   franchise name holding a NUL, which would end or break it on loading;
// - a chosen picture that cannot be read, is not a BPEG picture, or is longer
//   than its slot (slot 43: 43,080 bytes, so that slot 44 stays whole);
// - logos that together exceed the 512,000-byte logo buffer (the largest are
//   named, a chosen one by its file);
// - franchise names, rosters and overflowing logos that exceed the FreeArea
//   less the logo size record (the largest of each are named with their sizes);
// - a skills, colours or comments address of the model outside the image;
// - team data the save would overwrite while it still needs it, as
//   rom/save_conflicts.h tells (the first such problem).
CoreResult<BuiltRom> BuildRom(const RomImage& image, const EditorModel& model,
                              const PictureSource& pictures);

// BuildRom in its two steps, for a caller that writes into an image it owns
// and can put back itself (the fuzzer): PlanSave reads everything the save
// needs and refuses as BuildRom does; ApplySave then writes the save into
// `image` and `model`, which must be those the plan was made from, unchanged.
class SavePlan {
 public:
  struct Parts;  // the writer's own
  explicit SavePlan(std::shared_ptr<const Parts> parts) : parts_(std::move(parts)) {}
  const Parts& parts() const { return *parts_; }

 private:
  std::shared_ptr<const Parts> parts_;
};
CoreResult<SavePlan> PlanSave(const RomImage& image, const EditorModel& model,
                              const PictureSource& pictures);
CoreStatus ApplySave(const SavePlan& plan, RomImage& image, EditorModel& model);

struct AreaUse {
  std::size_t used = 0;
  std::size_t available = 0;
  friend bool operator==(const AreaUse&, const AreaUse&) = default;
};

struct SpaceUse {
  // Franchise names, rosters, the even-offset padding and overflowing logos,
  // of the FreeArea less the logo size record.
  AreaUse free_area;
  // Logos that stay in the LogoArea, of its 36,924 bytes.
  AreaUse logo_area;
  friend bool operator==(const SpaceUse&, const SpaceUse&) = default;
};

// What a save of `model` would take of each area, without building anything:
// the same packing as BuildRom, with `used` possibly above `available`. Chosen
// logo pictures count with their file's size; one that cannot be read is
// refused (kPictureUnreadable).
CoreResult<SpaceUse> MeasureSpace(const EditorModel& model, const PictureSource& pictures);

}  // namespace rinkedit
