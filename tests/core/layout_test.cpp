/*
 * Pins down the facts the ROM code rests on: colour conversion, slot places, quantiser qualities,
 * checked reads and writes, the ramp table's limits and the model's numbering. Each test stands
 * alone and works in memory, mostly at the first or last permitted value and just past it. Lookups
 * answer bad input in different ways: a slot or model number out of range throws, while a missing
 * quality or a read past the end gives nullopt.
 */
#include <gtest/gtest.h>

#include "data/quality_table.h"
#include "data/ramp_table.h"
#include "data/slot_table.h"
#include "rom/colour.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {
namespace {

TEST(ColourWordToRgb, WorkedValues) {
  // Each word sets one field. The top five bits go to the low byte, 31 * 8 = 0xF8; the next five
  // go to the high byte; the low six go to the middle one, 63 * 4 = 0xFC. Full fields therefore
  // stop short of 0xFF.
  const std::pair<ColourWord, Rgb> cases[] = {
      {0x0000, 0x000000}, {0xF800, 0x0000F8}, {0x07C0, 0xF80000},
      {0x003F, 0x00FC00}, {0xFFFF, 0xF8FCF8},
  };
  for (const auto& [word, rgb] : cases) EXPECT_EQ(ColourWordToRgb(word), rgb) << word;
}

TEST(SlotTable, FixedPlacesThatLookOdd) {
  EXPECT_EQ(Slot(28).start, 430392u);  // team 14's logo, before team 11's
  EXPECT_EQ(Slot(25).start, 431864u);
  EXPECT_EQ(Slot(43).size(), 43084u);  // overlaps slot 44 by four bytes
  EXPECT_EQ(Slot(43).end - Slot(44).start, 4u);
  // The capacity leaves out the four shared bytes: 43084 - 4 = 43080.
  EXPECT_EQ(SlotCapacity(43), 43080u);
  EXPECT_EQ(SlotCapacity(1), 24632u);
  EXPECT_THROW(Slot(0), std::out_of_range);
  EXPECT_THROW(Slot(91), std::out_of_range);
}

TEST(QualityTable, OnlyElevenQuantisersHaveAQuality) {
  EXPECT_EQ(QualityOfQuantiser(30), 85);
  EXPECT_EQ(QualityOfQuantiser(1), 100);
  EXPECT_EQ(QualityOfQuantiser(99), 50);
  // A quantiser between known ones gets no quality: nothing is rounded or interpolated from 30.
  EXPECT_EQ(QualityOfQuantiser(31), std::nullopt);
  EXPECT_EQ(QualityOfQuantiser(101), std::nullopt);
  EXPECT_EQ(QualityOfQuantiser(0), std::nullopt);
}

TEST(RomImage, RefusesAnyOtherLengthAndChecksEveryRead) {
  EXPECT_EQ(RomImage::FromBytes(std::vector<std::uint8_t>(4194303)).error().message,
            "file is 4194303 bytes, a ROM is 4194304");
  EXPECT_FALSE(RomImage::FromBytes(std::vector<std::uint8_t>(4194305)).ok());
  RomImage image;
  // The last place where four bytes fit, offsets 4194300 to 4194303.
  EXPECT_TRUE(image.WriteBe32(layout::kRomSize - 4, 0x01020304));
  EXPECT_EQ(image.ReadBe32(layout::kRomSize - 4), 0x01020304u);
  EXPECT_EQ(image.ReadBe16(layout::kRomSize - 1), std::nullopt);
  // Offset -2 as a size_t plus 4 wraps round to 2, so a bounds check that simply added the length
  // would let this through.
  EXPECT_EQ(image.ReadBe32(static_cast<std::size_t>(-2)), std::nullopt);
  EXPECT_FALSE(image.WriteBe16(layout::kRomSize - 1, 0));
  EXPECT_EQ(RomImage::OffsetOfAddress(0x800000), 0u);
  EXPECT_EQ(RomImage::OffsetOfAddress(0x7FFFFF), std::nullopt);
  // 0xC00000 - 0x800000 is 4194304, one past the last offset, so the addresses accepted end at
  // 0xBFFFFF.
  EXPECT_EQ(RomImage::OffsetOfAddress(0xC00000), std::nullopt);
  // Takes an offset and stores an address: 0x0A0B0C + 0x800000 = 0x8A0B0C.
  EXPECT_TRUE(image.WriteAddress(0, 0x0A0B0C));
  EXPECT_EQ(image.ReadBe32(0), 0x008A0B0Cu);
}

TEST(RampTable, EmbeddedTableHasItsShape) {
  EXPECT_EQ(EmbeddedRampTableBytes().size(), RampTable::kBytes);
  EXPECT_TRUE(RampTable::FromBytes(EmbeddedRampTableBytes()).ok());
  std::vector<std::uint8_t> bad(EmbeddedRampTableBytes().begin(), EmbeddedRampTableBytes().end());
  // 64 is the smallest value over the limit of 63.
  bad[4] = 64;  // row 1, column 1
  EXPECT_EQ(RampTable::FromBytes(bad).error().message,
            "ramp table row 1 column 1 holds 64, at most 63 allowed");
  bad.pop_back();
  EXPECT_FALSE(RampTable::FromBytes(bad).ok());
}

TEST(EditorModel, NumbersFromOneAndChecksThem) {
  EditorModel model;
  EXPECT_EQ(model.slot(1).label, "menu arena background");
  model.team(28).player(32).stat(15) = 7;
  model.team(1).colour(kAwayKit, 8) = 0x123456;
  // File names have an entry 0, although slot(0) itself throws below.
  model.slot_file(0) = "x";
  EXPECT_EQ(model.team(28).player(32).stat(15), 7);
  EXPECT_THROW(model.team(29), std::out_of_range);
  EXPECT_THROW(model.team(1).player(0), std::out_of_range);
  EXPECT_THROW(model.team(1).colour(2, 1), std::out_of_range);
  EXPECT_THROW(model.slot(0), std::out_of_range);
  EditorModel other = model;
  EXPECT_EQ(other, model);
  // The copy shares nothing with the model, and one changed comment is enough to make the two
  // unequal.
  other.team(3).comment(4) = "x";
  EXPECT_NE(other, model);
}

}  // namespace
}  // namespace rinkedit
