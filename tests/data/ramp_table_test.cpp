// Holds the committed ramp table to its figures of fidelity, measured through
// the encoder over every ordered pair of different target levels. The error of
// a pair is |start - written start| + |end - written end|, the written levels
// read back from words 0 and 15 as the loader reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "data/ramp_table.h"
#include "rom/ramp_encoder.h"

namespace rinkedit {
namespace {

struct Figures {
  int pairs = 0;
  int exact = 0;
  int max_error = 0;
  long total_error = 0;
  int drifting = 0;  // pairs whose section changes when read back and encoded again
  std::string first_drifting;
};

Rgb FromRedBlue(int red, int blue) {
  return MakeRgb(static_cast<std::uint8_t>(red << 3), 0x80, static_cast<std::uint8_t>(blue << 3));
}

// Runs one channel through every ordered pair of levels, the other channels flat:
// the figures over the pairs of different levels, and the sections that change
// when read back and encoded again.
Figures Measure(int levels, const std::function<Rgb(int)>& colour,
                const std::function<int(Rgb)>& level) {
  Figures figures;
  for (int s = 0; s < levels; ++s) {
    for (int e = 0; e < levels; ++e) {
      const GradientWords words = EncodeGradientSection(colour(s), colour(e));
      const Rgb written_start = ColourWordToRgb(words.front());
      const Rgb written_end = ColourWordToRgb(words.back());
      if (EncodeGradientSection(written_start, written_end) != words && figures.drifting++ == 0) {
        figures.first_drifting = std::to_string(s) + " to " + std::to_string(e);
      }
      if (s == e) continue;
      const int error = std::abs(s - level(written_start)) + std::abs(e - level(written_end));
      ++figures.pairs;
      figures.exact += error == 0;
      figures.max_error = std::max(figures.max_error, error);
      figures.total_error += error;
    }
  }
  return figures;
}

TEST(RampTable, CommittedFileIsTheEmbeddedTable) {
  const auto file = ReadFile(RINKEDIT_SOURCE_DIR "/data/ramp_table.bin");
  ASSERT_TRUE(file.ok()) << file.error().message;
  const auto embedded = EmbeddedRampTableBytes();
  EXPECT_TRUE(std::equal(file->begin(), file->end(), embedded.begin(), embedded.end()));
}

TEST(RampTable, EveryRampStepsLinearlyFromItsFirstToItsLastValue) {
  const RampTable& table = EmbeddedRampTable();
  for (int k = 0; k < RampTable::kRamps; ++k) {
    for (int column = 0; column < RampTable::kColumns; ++column) {
      const int a = table.at(k * 16, column);
      const int b = table.at(k * 16 + 15, column);
      for (int n = 0; n < 16; ++n) {
        // a + (b - a) * n / 15, rounded half up
        const int expected = (30 * a + 2 * (b - a) * n + 15) / 30;
        ASSERT_EQ(table.at(k * 16 + n, column), expected) << "ramp " << k << " column " << column;
      }
    }
  }
}

TEST(RampTable, RedAndBlueMeetAllButFortyEightPairsAndMissNoneByMoreThanOne) {
  const Figures red = Measure(
      32, [](int l) { return FromRedBlue(l, 0); }, [](Rgb c) { return RedOf(c) >> 3; });
  const Figures blue = Measure(
      32, [](int l) { return FromRedBlue(0, l); }, [](Rgb c) { return BlueOf(c) >> 3; });
  for (const Figures& f : {red, blue}) {
    EXPECT_EQ(f.pairs, 992);
    EXPECT_GE(f.exact, 896);
    EXPECT_LE(f.max_error, 1);
    EXPECT_EQ(f.drifting, 0) << "first: levels " << f.first_drifting;
  }
}

TEST(RampTable, GreenComesWithinTheBoundsOfAnyTable) {
  const Figures green = Measure(
      64, [](int l) { return MakeRgb(0x80, static_cast<std::uint8_t>(l << 2), 0x80); },
      [](Rgb c) { return GreenOf(c) >> 2; });
  EXPECT_EQ(green.pairs, 4032);
  EXPECT_GE(green.exact, 448);
  EXPECT_LE(green.max_error, 3);
  EXPECT_LE(static_cast<double>(green.total_error) / green.pairs, 1.41);
  EXPECT_EQ(green.drifting, 0) << "first: levels " << green.first_drifting;
}

TEST(RampTable, EmbeddedTableHasItsShape) {
  EXPECT_EQ(EmbeddedRampTableBytes().size(), RampTable::kBytes);
  EXPECT_TRUE(RampTable::FromBytes(EmbeddedRampTableBytes()).ok());
  std::vector<std::uint8_t> bad(EmbeddedRampTableBytes().begin(), EmbeddedRampTableBytes().end());
  bad[4] = 64;  // row 1, column 1
  EXPECT_EQ(RampTable::FromBytes(bad).error().message,
            "ramp table row 1 column 1 holds 64, at most 63 allowed");
  bad.pop_back();
  EXPECT_FALSE(RampTable::FromBytes(bad).ok());
}

}  // namespace
}  // namespace rinkedit
