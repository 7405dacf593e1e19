/*
 * Checks the bounds and byte order of RomImage: the one length it accepts, big-endian reads and
 * writes up to the last byte, and the conversion between addresses and offsets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rom/rom_image.h"

namespace rinkedit {
namespace {

std::vector<std::uint8_t> BytesOf(const RomImage& image, std::size_t offset, std::size_t length) {
  const auto bytes = image.bytes().subspan(offset, length);
  return {bytes.begin(), bytes.end()};
}

TEST(RomImage, RefusesAnyOtherLengthAndChecksEveryRead) {
  EXPECT_EQ(Describe(RomImage::FromBytes(std::vector<std::uint8_t>(4194303)).error()),
            "file is 4194303 bytes, a ROM is 4194304");
  EXPECT_FALSE(RomImage::FromBytes(std::vector<std::uint8_t>(4194305)).ok());
  RomImage image;
  // The image's last four bytes, big-endian; one byte further is outside.
  EXPECT_TRUE(image.WriteBe32(layout::kRomSize - 4, 0x01020304));
  EXPECT_EQ(BytesOf(image, layout::kRomSize - 4, 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(image.ReadBe16(layout::kRomSize - 2), 0x0304u);
  EXPECT_EQ(image.ReadBe32(layout::kRomSize - 3), std::nullopt);
  EXPECT_FALSE(image.WriteBe32(layout::kRomSize - 3, 0));
  EXPECT_EQ(image.ReadBe16(layout::kRomSize - 1), std::nullopt);
  // An offset near the top of size_t wraps when the length is added: -2 plus 4 gives 2, which a
  // plain end check would let through.
  EXPECT_EQ(image.ReadBe32(static_cast<std::size_t>(-2)), std::nullopt);
  EXPECT_FALSE(image.WriteBe16(layout::kRomSize - 1, 0));
  EXPECT_EQ(RomImage::OffsetOfAddress(0x800000), 0u);
  EXPECT_EQ(RomImage::OffsetOfAddress(0x7FFFFF), std::nullopt);
  EXPECT_EQ(RomImage::OffsetOfAddress(0xC00000), std::nullopt);
  EXPECT_TRUE(image.WriteAddress(0, 0x0A0B0C));
  // The offset is stored as an address, 0x800000 higher: 0x0A0B0C becomes 0x8A0B0C.
  EXPECT_EQ(image.ReadBe32(0), 0x008A0B0Cu);
}

}  // namespace
}  // namespace rinkedit
