// RomImage: the whole cartridge ROM in memory, exactly layout::kRomSize bytes.
//
// Every read takes an offset that may have come from the ROM itself or from a
// file, so every read is checked: the readers answer std::nullopt for a range
// that does not lie wholly inside the image. Writers are for the ROM writer,
// which checks its layout before it writes; they refuse (return false) rather
// than write outside the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bulk_bytes.h"
#include "base/core_error.h"
#include "base/result.h"
#include "rom/layout.h"

namespace rinkedit {

class RomImage {
 public:
  // An image of kRomSize zero bytes.
  RomImage();

  // Refuses any other length: rom_problem::kRomSize, found the length
  // (Describe: "file is 4194303 bytes, a ROM is 4194304").
  static CoreResult<RomImage> FromBytes(std::span<const std::uint8_t> bytes);
  static CoreResult<RomImage> FromBytes(BulkBytes&& bytes);

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::span<std::uint8_t> mutable_bytes() { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  // True when [offset, offset + length) lies inside the image; never overflows.
  bool Contains(std::size_t offset, std::size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }

  std::optional<std::uint8_t> ReadByte(std::size_t offset) const;
  std::optional<std::uint16_t> ReadBe16(std::size_t offset) const;
  std::optional<std::uint32_t> ReadBe32(std::size_t offset) const;
  // The bytes [offset, offset + length), or nullopt when they leave the image.
  std::optional<std::span<const std::uint8_t>> Read(std::size_t offset, std::size_t length) const;

  // A 32-bit cartridge address turned into a file offset inside the image:
  // nullopt below kCartridgeBase or at or past the image's end.
  static std::optional<std::size_t> OffsetOfAddress(std::uint32_t address);

  bool WriteByte(std::size_t offset, std::uint8_t value);
  bool WriteBe16(std::size_t offset, std::uint16_t value);
  bool WriteBe32(std::size_t offset, std::uint32_t value);
  bool Write(std::size_t offset, std::span<const std::uint8_t> data);
  // The cartridge address of `target`: 0x00, 0x80 + (o >> 16), (o >> 8) & 0xFF, o & 0xFF.
  bool WriteAddress(std::size_t offset, std::size_t target);

  friend bool operator==(const RomImage&, const RomImage&) = default;

 private:
  explicit RomImage(BulkBytes&& bytes) : bytes_(std::move(bytes)) {}
  BulkBytes bytes_;
};

}  // namespace rinkedit
