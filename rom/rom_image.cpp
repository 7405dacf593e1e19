/*
 * Owns the byte buffer of a cartridge and gives range-checked, big-endian access to it. Both
 * factories compare the length with layout::kRomSize before an image is made, and the reads and
 * writes here ask Contains first, so a refused write changes nothing. Positions are file offsets;
 * OffsetOfAddress and WriteAddress convert from and to cartridge addresses.
 */
#include "rom/rom_image.h"

#include <algorithm>

#include "base/core_error.h"
#include "rom/loader_problems.h"

namespace rinkedit {

RomImage::RomImage() : bytes_(layout::kRomSize, 0) {}

namespace {

CoreError WrongSize(std::size_t size) {
  return {.problem = rom_problem::kRomSize, .expected = layout::kRomSize, .found = size};
}

}  // namespace

CoreResult<RomImage> RomImage::FromBytes(std::span<const std::uint8_t> bytes) {
  // The size first: bytes of another size are refused without a copy of them.
  if (bytes.size() != layout::kRomSize) return WrongSize(bytes.size());
  return FromBytes(BulkBytes(bytes.begin(), bytes.end()));
}

CoreResult<RomImage> RomImage::FromBytes(BulkBytes&& bytes) {
  if (bytes.size() != layout::kRomSize) return WrongSize(bytes.size());
  // The buffer is moved only here, so a refused one is left as the caller had it.
  return RomImage(std::move(bytes));
}

std::optional<std::uint8_t> RomImage::ReadByte(std::size_t offset) const {
  if (!Contains(offset, 1)) return std::nullopt;
  return bytes_[offset];
}

std::optional<std::uint16_t> RomImage::ReadBe16(std::size_t offset) const {
  if (!Contains(offset, 2)) return std::nullopt;
  return static_cast<std::uint16_t>((bytes_[offset] << 8) | bytes_[offset + 1]);
}

std::optional<std::uint32_t> RomImage::ReadBe32(std::size_t offset) const {
  if (!Contains(offset, 4)) return std::nullopt;
  // Each byte is widened first: as a plain int, a top byte of 0x80 or more would not fit after a
  // shift by 24.
  return (std::uint32_t{bytes_[offset]} << 24) | (std::uint32_t{bytes_[offset + 1]} << 16) |
         (std::uint32_t{bytes_[offset + 2]} << 8) | std::uint32_t{bytes_[offset + 3]};
}

std::optional<std::span<const std::uint8_t>> RomImage::Read(std::size_t offset,
                                                            std::size_t length) const {
  // The result is a view into this image's buffer, not a copy. Length 0 at the very end gives an
  // empty span, not nullopt.
  if (!Contains(offset, length)) return std::nullopt;
  return std::span<const std::uint8_t>(bytes_).subspan(offset, length);
}

std::optional<std::size_t> RomImage::OffsetOfAddress(std::uint32_t address) {
  // Must precede the subtraction, which would wrap around for a lower address.
  if (address < layout::kCartridgeBase) return std::nullopt;
  const std::size_t offset = address - layout::kCartridgeBase;
  if (offset >= layout::kRomSize) return std::nullopt;
  return offset;
}

bool RomImage::WriteByte(std::size_t offset, std::uint8_t value) {
  if (!Contains(offset, 1)) return false;
  bytes_[offset] = value;
  return true;
}

bool RomImage::WriteBe16(std::size_t offset, std::uint16_t value) {
  if (!Contains(offset, 2)) return false;
  bytes_[offset] = static_cast<std::uint8_t>(value >> 8);
  bytes_[offset + 1] = static_cast<std::uint8_t>(value);
  return true;
}

bool RomImage::WriteBe32(std::size_t offset, std::uint32_t value) {
  if (!Contains(offset, 4)) return false;
  // Shifts by 24, 16, 8 and 0: 0x00812345 is stored as 00 81 23 45.
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  return true;
}

bool RomImage::Write(std::size_t offset, std::span<const std::uint8_t> data) {
  if (!Contains(offset, data.size())) return false;
  std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

bool RomImage::WriteAddress(std::size_t offset, std::size_t target) {
  // Checks the target only; WriteBe32 checks the place it is written to.
  if (target >= layout::kRomSize) return false;
  return WriteBe32(offset, layout::AddressOf(target));
}

}  // namespace rinkedit
