// ParseRom: checks that a file is the game's ROM and reads the league from it.
//
// A parse reads into a fresh image and model; the caller's own image and model
// are untouched whatever the outcome, so a refused file never leaves a
// half-loaded editor. Every address, name, comment, roster and colour block is
// read inside the image only; one that leaves it refuses the ROM with a reason
// naming the team and the field. The reason is a sentence a user can act on,
// e.g. "slot 12 (team versus skills) has no picture at 369264".
//
// Team logos are found where TeamRecord +16 points when a picture is there (a
// ROM this editor wrote has them repacked), otherwise at their slot's start;
// their sizes come from the writer's logo size record (rom/logo_record.h) when
// it is whole, otherwise each logo ends where the next one in its area begins.
// Team::logo holds the result; the slot check of logo slots uses those places.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct LoadedRom {
  RomImage image;
  EditorModel model;  // slot files empty: the caller keeps its own across loads
  // Things the user should know that did not refuse the file, such as a roster
  // cut at 32 players.
  std::vector<std::string> warnings;
};

Result<LoadedRom> ParseRom(std::span<const std::uint8_t> bytes);
Result<LoadedRom> ParseRom(std::vector<std::uint8_t>&& bytes);
// Also refuses a file that is missing or cannot be read, with its path and the
// system's reason ("cannot open /x/a.rom: No such file or directory"), and a
// path that is no regular file (a folder, device or FIFO) without opening it
// for a read. The size is checked before the file is read. Reasons about the content name no path.
Result<LoadedRom> ParseRomFile(const std::filesystem::path& path);

}  // namespace rinkedit
