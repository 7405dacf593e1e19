// The ROM writer: applies the editor model to the ROM image and writes all
// 4,194,304 bytes to a new file.
//
// Every save rewrites, for all 28 teams: the name (blank-filled to 12 at its
// fixed place), franchise name and roster (relocated into the FreeArea, with
// TeamRecord +4, +24 and the PlayerListTable entry rewritten), the 7 skills,
// the 4 gradient sections of both kits (re-encoded), the 4 comments (29
// characters and a NUL each); the chosen picture of every slot that is not a
// logo; and the 28 logos, repacked in team order from the LogoArea's start,
// those that would end past it moved back to back into the FreeArea from the
// first even offset after the rosters (TeamRecord +16 rewritten), their sizes
// recorded at the FreeArea's very end (rom/logo_record.h). No other byte
// changes.
//
// All or nothing: every limit is checked before anything is written, and a
// refusal leaves the caller's image, model and any existing output file as they
// were. Its reason names the item and, for a limit, how many bytes are over.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "base/output_file.h"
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
// - a player record that would begin with 0xFF (stat 1 of 255) or a player name
//   holding a NUL, either of which would end or break the roster on loading;
// - a chosen picture that cannot be read, is not a BPEG picture, or is longer
//   than its slot (slot 43: 43,080 bytes, so that slot 44 stays whole);
// - logos that together exceed the 512,000-byte logo buffer;
// - franchise names, rosters and overflowing logos that exceed the FreeArea
//   less the logo size record;
// - a skills, colours or comments address of the model outside the image.
Result<BuiltRom> BuildRom(const RomImage& image, const EditorModel& model,
                          const PictureSource& pictures);

// True when writing `output` would replace the loaded ROM `input`: the same
// text, or the same file through another text (relative path, symbolic or
// hard link).
bool OutputIsInput(const std::filesystem::path& output, const std::filesystem::path& input);

// The files a save reads, none of which its output may replace: the loaded ROM
// `input`, `other_inputs` and every chosen picture.
std::vector<InputFile> SaveInputs(const std::filesystem::path& input, const EditorModel& model,
                                  const std::vector<InputFile>& other_inputs = {});

// Checks the output with CheckOutput (base/output_file.h): never the loaded ROM
// `input`, a chosen picture or one of `other_inputs` (such as the values file
// just imported), written through a symbolic link, never a folder or device.
// Then builds, writes the new image atomically and only then replaces `image`
// and `model` with the built ones. On any refusal or write failure nothing is
// changed or left behind.
Status SaveRom(const std::filesystem::path& output, const std::filesystem::path& input,
               RomImage& image, EditorModel& model, const PictureSource& pictures,
               const std::vector<InputFile>& other_inputs = {});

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
// logo pictures count with their file's size; one that cannot be read is an Error.
Result<SpaceUse> MeasureSpace(const EditorModel& model, const PictureSource& pictures);

}  // namespace rinkedit
