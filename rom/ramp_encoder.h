// The colour ramp encoder: a GradientSection's start and end colour to the 16
// ColourWords the game shows.
//
// Each channel is handled on its own. A channel whose start and end levels are
// equal stays flat; otherwise it takes the ramp of the RampTable, read forwards
// or backwards, whose first and last values come closest to the two levels:
// ramps in table order, within a ramp red and blue try column 0 forwards, column
// 0 backwards, column 2 forwards, column 2 backwards, green tries column 1
// forwards then backwards; the first candidate of the smallest cost
// |start - first value| + |end - last value| wins. Every word has bit 0 set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/ramp_table.h"
#include "rom/colour.h"
#include "rom/layout.h"

namespace rinkedit {

// Encodes with one table. The search for a channel's ramp asks which readings
// run from a first value to a last value closest to the two levels; the
// constructor files every reading under its two end values (a grid of 32 x 32
// for red and blue, 64 x 64 for green), so that Encode looks outwards from the
// two levels, one distance at a time, and stops at the first distance that has
// a reading. Immutable once built.
class RampEncoder {
 public:
  explicit RampEncoder(const RampTable& table);

  // Pure: cannot fail; bits above the blue byte are ignored.
  GradientWords Encode(Rgb start, Rgb end) const;

  // The 16 levels one channel takes, word 0 first.
  using Steps = std::array<std::uint8_t, layout::kWordsPerSection>;

  // The readings of one channel's ramps in search order, and for each pair of
  // end values (first * levels + last) the first reading between them, or -1.
  struct ChannelReadings {
    int levels = 0;
    std::vector<Steps> readings;
    std::vector<std::int16_t> first_between;
  };

 private:
  ChannelReadings red_blue_;
  ChannelReadings green_;
};

// The encoder of the embedded ramp table, built on first use.
const RampEncoder& EmbeddedRampEncoder();

// Encodes with the embedded ramp table. Pure: no state, cannot fail.
GradientWords EncodeGradientSection(Rgb start, Rgb end);

namespace detail {

enum class Channel { kRedBlue, kGreen };

// The plain search over every candidate, one channel, as described above.
// RampEncoder finds the same ramp faster; kept to prove the two equal.
RampEncoder::Steps SearchRampSteps(int start, int end, Channel channel, const RampTable& table);

// A whole section by the plain search, without any cache.
GradientWords SearchGradientSection(Rgb start, Rgb end, const RampTable& table);

}  // namespace detail
}  // namespace rinkedit
