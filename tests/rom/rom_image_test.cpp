#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rom/rom_image.h"

namespace rinkedit {
namespace {

TEST(RomImage, RefusesAnyOtherLengthAndChecksEveryRead) {
  EXPECT_EQ(RomImage::FromBytes(std::vector<std::uint8_t>(4194303)).error().message,
            "file is 4194303 bytes, a ROM is 4194304");
  EXPECT_FALSE(RomImage::FromBytes(std::vector<std::uint8_t>(4194305)).ok());
  RomImage image;
  EXPECT_TRUE(image.WriteBe32(layout::kRomSize - 4, 0x01020304));
  EXPECT_EQ(image.ReadBe32(layout::kRomSize - 4), 0x01020304u);
  EXPECT_EQ(image.ReadBe16(layout::kRomSize - 1), std::nullopt);
  EXPECT_EQ(image.ReadBe32(static_cast<std::size_t>(-2)), std::nullopt);
  EXPECT_FALSE(image.WriteBe16(layout::kRomSize - 1, 0));
  EXPECT_EQ(RomImage::OffsetOfAddress(0x800000), 0u);
  EXPECT_EQ(RomImage::OffsetOfAddress(0x7FFFFF), std::nullopt);
  EXPECT_EQ(RomImage::OffsetOfAddress(0xC00000), std::nullopt);
  EXPECT_TRUE(image.WriteAddress(0, 0x0A0B0C));
  EXPECT_EQ(image.ReadBe32(0), 0x008A0B0Cu);
}

}  // namespace
}  // namespace rinkedit
