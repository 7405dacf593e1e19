// The record of the 28 team logo sizes that the writer leaves at the very end
// of the FreeArea, so that the loader knows where each repacked logo ends.
//
// Layout (big-endian): "LGSZ", version 16-bit (1), count 16-bit (28), then 28
// sizes of 32 bits (team 1 first), then a CRC-32 of all bytes before it. Its
// bytes are reserved from the FreeArea's capacity; nothing else is put there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "rom/layout.h"
#include "rom/rom_image.h"

namespace rinkedit {

inline constexpr std::size_t kLogoRecordSize = 4 + 2 + 2 + layout::kTeamCount * 4 + 4;
inline constexpr std::size_t kLogoRecordOffset = layout::kFreeAreaEnd - kLogoRecordSize;
static_assert(kLogoRecordSize == 124);

// Entry t - 1 is team t's logo size in bytes.
using LogoSizes = std::array<std::size_t, layout::kTeamCount>;

// Writes the record at kLogoRecordOffset. Every size must be below 2^32.
void WriteLogoRecord(RomImage& image, const LogoSizes& sizes);

// The sizes of a record that is whole (magic, version, count and checksum
// right); nullopt for any other bytes, such as a ROM the writer never touched.
std::optional<LogoSizes> ReadLogoRecord(const RomImage& image);

// True when the record's magic is at its place, whole or not: those bytes are
// then the record's, never part of a logo.
bool HasLogoRecordMagic(const RomImage& image);

}  // namespace rinkedit
