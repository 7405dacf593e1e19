/*
 * Packs the logo sizes into a fixed big-endian record with a checksum, and gives them back only if
 * every check on the stored bytes passes. Writer and reader share the same offsets, so a layout
 * change has to reach both, along with the version.
 */
#include "rom/logo_record.h"

#include <algorithm>
#include <span>

namespace rinkedit {
namespace {

constexpr std::uint8_t kMagic[] = {'L', 'G', 'S', 'Z'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kSizesOffset = 8;
constexpr std::size_t kChecksumOffset = kLogoRecordSize - 4;

// CRC-32 (IEEE 802.3, reflected 0xEDB88320); the record is tiny, so bit by bit.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

void WriteLogoRecord(RomImage& image, const LogoSizes& sizes) {
  std::array<std::uint8_t, kLogoRecordSize> record{};
  // Stores the highest byte first: 28 in a width of 2 becomes 0x00, 0x1C.
  const auto put = [&record](std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
      record[at + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    }
  };
  std::copy(std::begin(kMagic), std::end(kMagic), record.begin());
  put(4, kVersion, 2);
  put(6, layout::kTeamCount, 2);
  for (std::size_t t = 0; t < sizes.size(); ++t) {
    put(kSizesOffset + t * 4, static_cast<std::uint32_t>(sizes[t]), 4);
  }
  // Has to come last, since it covers the 120 bytes filled in above.
  put(kChecksumOffset, Crc32(std::span(record).first(kChecksumOffset)), 4);
  image.Write(kLogoRecordOffset, record);
}

bool HasLogoRecordMagic(const RomImage& image) {
  const auto magic = image.Read(kLogoRecordOffset, sizeof kMagic);
  return magic && std::equal(std::begin(kMagic), std::end(kMagic), magic->begin());
}

std::optional<LogoSizes> ReadLogoRecord(const RomImage& image) {
  const auto record = image.Read(kLogoRecordOffset, kLogoRecordSize);
  // The failed read is tested first because the checksum test dereferences `record`.
  if (!record || !HasLogoRecordMagic(image) || image.ReadBe16(kLogoRecordOffset + 4) != kVersion ||
      image.ReadBe16(kLogoRecordOffset + 6) != layout::kTeamCount ||
      image.ReadBe32(kLogoRecordOffset + kChecksumOffset) !=
          Crc32(record->first(kChecksumOffset))) {
    return std::nullopt;
  }
  LogoSizes sizes{};
  for (std::size_t t = 0; t < sizes.size(); ++t) {
    // Dereferenced without a test: the whole record was read above, so each size lies inside the
    // image.
    sizes[t] = *image.ReadBe32(kLogoRecordOffset + kSizesOffset + t * 4);
  }
  return sizes;
}

}  // namespace rinkedit
