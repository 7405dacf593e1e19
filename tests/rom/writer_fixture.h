// Shared by the writer's tests: the sample ROM, pictures made in memory,
// temporary folders, and reading addresses back out of a written image.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "data/slot_table.h"
#include "rom/layout.h"
#include "rom/rom_writer.h"
#include "tests/support/bpeg_picture.h"
#include "tests/support/sample_rom.h"
#include "tests/support/temp_folder.h"

namespace rinkedit::testing {

// A BPEG picture of `size` bytes (at least a header): 64 x 48 pixels, quantiser 30.
inline std::vector<std::uint8_t> Picture(std::size_t size, std::uint8_t fill = 0x5A) {
  return BpegPicture(std::max(size, layout::kBpegHeaderSize), {.fill = fill});
}

inline BuiltRom MustBuild(const RomImage& image, const EditorModel& model,
                          const PictureSource& pictures = MemoryPictureSource()) {
  CoreResult<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) ADD_FAILURE() << Describe(built.error());
  return built ? std::move(built).value() : BuiltRom{image, model};
}

// Stores the cartridge address of `target` at `offset` of a ROM's bytes.
inline void PutAddress(std::vector<std::uint8_t>& rom, std::size_t offset, std::size_t target) {
  const std::uint32_t address = layout::AddressOf(target);
  for (std::size_t i = 0; i < 4; ++i) {
    rom[offset + i] = static_cast<std::uint8_t>(address >> (24 - 8 * i));
  }
}

// The file offset a stored address at `offset` names.
inline std::size_t AddressAt(const RomImage& image, std::size_t offset) {
  return *image.ReadBe32(offset) - layout::kCartridgeBase;
}

inline std::vector<std::uint8_t> BytesAt(const RomImage& image, std::size_t offset,
                                         std::size_t size) {
  const auto bytes = image.Read(offset, size);
  return bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end())
               : std::vector<std::uint8_t>();
}

}  // namespace rinkedit::testing
