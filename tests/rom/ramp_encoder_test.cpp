/*
 * Checks the gradient encoder in two ways: against a plain search that must give identical words,
 * and against colour words and ramps worked out by hand. Level pairs go through FromLevels into
 * RampEncoder, which is built once per table and then reused. The random tables provoke ties and
 * repeated matches, where two searches could agree on cost yet pick different ramps. HandMadeTable
 * fixes the tie order itself, since comparing the two searches alone would miss a mistake they
 * share.
 */
#include "rom/ramp_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace rinkedit {
namespace {

// A colour from levels: red and blue 0..31, green 0..63; `low` fills the dropped bits.
Rgb FromLevels(int red, int green, int blue, int low = 0) {
  // FromLevels(7, 10, 5) gives bytes 0x38, 0x28, 0x28. With low = 5 the dropped bits become 5, 1
  // and 5, and the levels stay the same.
  return MakeRgb(static_cast<std::uint8_t>(red << 3 | (low & 7)),
                 static_cast<std::uint8_t>(green << 2 | (low & 3)),
                 static_cast<std::uint8_t>(blue << 3 | (low & 7)));
}

RampTable TableOf(const std::vector<std::uint8_t>& bytes) {
  auto table = RampTable::FromBytes(bytes);
  EXPECT_TRUE(table.ok());
  return *table;
}

// Values drawn from 0..limit (clamped to a column's range). A small limit makes
// many candidates tie and many exact matches repeat.
RampTable RandomTable(unsigned seed, int limit) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(RampTable::kBytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Bytes run in threes, one per column, and the middle column is green. So limit 63 yields
    // 0..31, 0..63, 0..31, while limit 3 applies unchanged to all three.
    const int column_limit = std::min(limit, i % 3 == 1 ? 63 : 31);
    // The + 1 makes the limit itself a possible value. The standard fixes mt19937's sequence, so a
    // seed gives the same table on each platform.
    bytes[i] = static_cast<std::uint8_t>(random() % static_cast<unsigned>(column_limit + 1));
  }
  return TableOf(bytes);
}

// Every level pair of every channel: red and blue each run through all 32 x 32
// pairs, green through all 64 x 64.
TEST(RampEncoder, LookupEqualsThePlainSearchForEveryLevelPair) {
  const std::pair<const char*, RampTable> tables[] = {
      {"embedded", EmbeddedRampTable()},
      {"random", RandomTable(1, 63)},
      {"random, values 0..3", RandomTable(2, 3)},
      {"random, values 0..9", RandomTable(3, 9)},
  };
  for (const auto& [name, table] : tables) {
    const RampEncoder encoder(table);
    for (int s = 0; s < 64; ++s) {
      for (int e = 0; e < 64; ++e) {
        // The fill bits of start and end differ, so an encoder that compared whole bytes would
        // fail. At s = e = 10 the red bytes are 82 and 85, yet both are level 10 and the section
        // is flat.
        const Rgb start = FromLevels(s & 31, s, s >> 1, s);
        const Rgb end = FromLevels(e & 31, e, e >> 1, e + 3);
        // ASSERT stops at the first mismatch, where EXPECT could print thousands.
        ASSERT_EQ(encoder.Encode(start, end), detail::SearchGradientSection(start, end, table))
            << name << ": levels " << s << " to " << e;
      }
    }
  }
  EXPECT_EQ(EncodeGradientSection(0x123456, 0xFEDCBA),
            detail::SearchGradientSection(0x123456, 0xFEDCBA, EmbeddedRampTable()));
}

TEST(RampEncoder, FlatSectionsAreOneWordWithBitZeroSet) {
  struct Case {
    Rgb start;
    Rgb end;
    ColourWord word;
  };
  // Red sits at bit 11, blue at bit 6 and green at bit 0. The first case has levels 8, 32 and 31:
  // 0x4000 + 0x07C0 + 0x20, and bit 0 set makes 0x47E1.
  const Case cases[] = {
      {MakeRgb(0x40, 0x80, 0xFF), MakeRgb(0x40, 0x80, 0xFF), 0x47E1},
      {0x000000, 0x000000, 0x0001},
      {0xFFFFFF, 0xFFFFFF, 0xFFFF},
      {MakeRgb(0xFF, 0, 0), MakeRgb(0xFF, 0, 0), 0xF801},
      {MakeRgb(0, 0xFF, 0), MakeRgb(0, 0xFF, 0), 0x003F},
      {MakeRgb(0, 0, 0xFF), MakeRgb(0, 0, 0xFF), 0x07C1},
      {MakeRgb(7, 3, 7), 0x000000, 0x0001},  // only dropped bits differ
      {0xFF000000, 0x00000000, 0x0001},      // bits above blue are ignored
  };
  for (const Case& c : cases) {
    GradientWords expected;
    expected.fill(c.word);
    EXPECT_EQ(EncodeGradientSection(c.start, c.end), expected) << std::hex << c.start;
  }
}

// A table of zeros with a few marked ramps, each recognisable by its steps.
class HandMadeTable : public ::testing::Test {
 protected:
  static void SetRamp(std::vector<std::uint8_t>& bytes, int ramp, int column,
                      const std::vector<int>& steps) {
    for (int n = 0; n < 16; ++n) {
      // Ramp 2, step 15, column 0 lands on byte (2 * 16 + 15) * 3 = 141. The steps vector must
      // hold at least 16 values.
      bytes[static_cast<std::size_t>((ramp * 16 + n) * 3 + column)] =
          static_cast<std::uint8_t>(steps[static_cast<std::size_t>(n)]);
    }
  }
  static std::vector<int> Linear(int first, int step) {
    std::vector<int> steps;
    for (int n = 0; n < 16; ++n) steps.push_back(first + n * step);
    return steps;
  }
  static std::vector<int> Held(int first, int last) {
    std::vector<int> steps(16, first);
    steps.back() = last;
    return steps;
  }
  HandMadeTable() {
    std::vector<std::uint8_t> bytes(RampTable::kBytes);
    SetRamp(bytes, 1, 0, Linear(4, 1));    // 4..19
    SetRamp(bytes, 2, 0, Held(4, 19));     // same ends, later ramp
    SetRamp(bytes, 3, 2, Linear(20, -1));  // 20..5
    SetRamp(bytes, 4, 0, Held(12, 27));    // both 1 from (13, 27) ...
    SetRamp(bytes, 4, 2, Held(14, 27));    // ... column 0 comes first
    SetRamp(bytes, 5, 1, Linear(10, 2));   // green 10..40
    table_ = TableOf(bytes);
  }
  static std::vector<int> Red(const GradientWords& words) { return Field(words, 11, 31); }
  static std::vector<int> Blue(const GradientWords& words) { return Field(words, 6, 31); }
  static std::vector<int> Green(const GradientWords& words) { return Field(words, 0, 63); }
  static std::vector<int> Field(const GradientWords& words, int shift, int mask) {
    std::vector<int> field;
    // The shift binds tighter than the mask: 0x47E1 >> 6 is 0x11F, and & 31 leaves blue 31.
    for (ColourWord word : words) field.push_back(word >> shift & mask);
    return field;
  }
  std::vector<int> OddGreen(std::vector<int> steps) {
    // Bit 0 is set in each encoded word, so green 10, 12 .. 40 reads back as 11, 13 .. 41.
    for (int& step : steps) step |= 1;
    return steps;
  }
  RampTable table_ = EmbeddedRampTable();
};

TEST_F(HandMadeTable, SearchOrderDecidesTiesAndReverseStepsDownOneRamp) {
  struct Case {
    const char* what;
    int start;
    int end;
    std::vector<int> red;
  };
  // Red may use column 0 or 2 in either direction. For 5 to 20, ramp 3 read backwards in column 2
  // is exact, while ramp 1 misses both ends by one. The result holds the table's steps, not the
  // requested ends: 13 to 27 comes back starting at 12.
  const Case cases[] = {
      {"two exact ramps: the lower wins", 4, 19, Linear(4, 1)},
      {"reverse: rows 31 down to 16", 19, 4, Linear(19, -1)},
      {"exact in a later ramp beats a near one", 5, 20, Linear(5, 1)},
      {"equal cost: column 0 before column 2", 13, 27, Held(12, 27)},
      {"equal cost: ramp 1 before ramp 2", 4, 18, Linear(4, 1)},
  };
  const RampEncoder encoder(table_);
  for (const Case& c : cases) {
    const GradientWords words = encoder.Encode(FromLevels(c.start, 0, 0), FromLevels(c.end, 0, 0));
    EXPECT_EQ(Red(words), c.red) << c.what;
    EXPECT_EQ(words, detail::SearchGradientSection(FromLevels(c.start, 0, 0),
                                                   FromLevels(c.end, 0, 0), table_))
        << c.what;
  }
}

TEST_F(HandMadeTable, ChannelsChooseOnTheirOwn) {
  const GradientWords words =
      RampEncoder(table_).Encode(FromLevels(7, 10, 5), FromLevels(7, 40, 20));
  // No ramp in this table holds sixteen 7s, so a channel with equal ends must keep its own level
  // and not take the nearest ramp.
  EXPECT_EQ(Red(words), std::vector<int>(16, 7));
  EXPECT_EQ(Green(words), OddGreen(Linear(10, 2)));  // column 1 forwards, bit 0 set
  EXPECT_EQ(Blue(words), Linear(5, 1));              // column 2 backwards
}

}  // namespace
}  // namespace rinkedit
