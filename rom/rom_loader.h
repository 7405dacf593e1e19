// ParseRom: checks that a file is the game's ROM and reads the league from it.
//
// A parse reads into a fresh image and model; the caller's own image and model
// are untouched whatever the outcome, so a refused file never leaves a
// half-loaded editor. Every address, name, comment, roster and colour block is
// read inside the image only; one that leaves it refuses the ROM with a reason
// naming the team and the field. The refusal is a CoreError (base/core_error.h)
// whose sentence a user can act on, e.g. "slot 12 (team versus skills) has no
// picture at 369264".
//
// Team logos are found as rom/logo_finder.h tells (a ROM this editor wrote has
// them repacked); Team::logo holds the result, and the slot check of logo slots
// uses those places.
//
// Warnings tell what did not refuse the file but the user should know: a
// roster cut at 32 players, a logo whose size is a guess, and team data that a
// save would overwrite (rom/save_conflicts.h), which the writer then refuses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/core_error.h"
#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct LoadedRom {
  RomImage image;
  EditorModel model;  // slot files empty: the caller keeps its own across loads
  std::vector<std::string> warnings;
};

// The league of an image that the caller keeps: the same checks, model and
// warnings as ParseRom, filled into `parsed` in place, without a copy of the
// image or a move of the 60 KB model. For callers that read many variants of
// one image, such as the fuzzer. `parsed` must be as default-constructed; after
// a refusal it holds a partial league.
struct ParsedLeague {
  EditorModel model;
  std::vector<std::string> warnings;
};
CoreStatus ParseImage(const RomImage& image, ParsedLeague& parsed);

CoreResult<LoadedRom> ParseRom(std::span<const std::uint8_t> bytes);
CoreResult<LoadedRom> ParseRom(BulkBytes&& bytes);
// Also refuses a file that is missing or cannot be read, and a path that is no
// regular file (a folder, device or FIFO) without opening it for a read:
// kRomUnreadable (rom/loader_problems.h), whose text is the file layer's reason with the path
// ("cannot open /x/a.rom: No such file or directory"). The size is checked before the file is read.
// Every other refusal is about the content and names no path: the caller names the file as it sees
// fit.
CoreResult<LoadedRom> ParseRomFile(const std::filesystem::path& path);

}  // namespace rinkedit
