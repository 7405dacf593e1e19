#include "rom/ramp_encoder.h"

#include <cstdlib>
#include <span>

namespace rinkedit {
namespace {

constexpr int kRedBlueLevels = 32;
constexpr int kGreenLevels = 64;

// Every reading of a channel's ramps, in search order: ramps in table order,
// within a ramp each column forwards then backwards.
RampEncoder::ChannelReadings ReadingsOf(detail::Channel channel, const RampTable& table) {
  static constexpr int kRedBlueColumns[] = {0, 2};
  static constexpr int kGreenColumns[] = {1};
  const bool green = channel == detail::Channel::kGreen;
  const std::span<const int> columns =
      green ? std::span<const int>(kGreenColumns) : std::span<const int>(kRedBlueColumns);
  RampEncoder::ChannelReadings channel_readings;
  channel_readings.levels = green ? kGreenLevels : kRedBlueLevels;
  const auto levels = static_cast<std::size_t>(channel_readings.levels);
  channel_readings.first_between.assign(levels * levels, -1);
  channel_readings.readings.reserve(RampTable::kRamps * columns.size() * 2);
  for (int k = 0; k < RampTable::kRamps; ++k) {
    const int first = k * RampTable::kRowsPerRamp;
    const int last = first + RampTable::kRowsPerRamp - 1;
    for (int column : columns) {
      for (const int direction : {1, -1}) {
        RampEncoder::Steps steps;
        const int from = direction == 1 ? first : last;
        for (int n = 0; n < layout::kWordsPerSection; ++n) {
          steps[static_cast<std::size_t>(n)] = table.at(from + n * direction, column);
        }
        // The table holds levels of the column's range, so both ends are in the grid.
        std::int16_t& filed = channel_readings.first_between[steps.front() * levels + steps.back()];
        if (filed < 0) filed = static_cast<std::int16_t>(channel_readings.readings.size());
        channel_readings.readings.push_back(steps);
      }
    }
  }
  return channel_readings;
}

// The steps from `start` to `end`: flat when they are equal, else the first
// reading in search order of the smallest cost |start - first| + |end - last|.
// The cost of a grid point is its distance from (start, end) along the axes, so
// the points of cost `cost` form a diamond around it; the first cost with a
// reading on it is the smallest.
RampEncoder::Steps StepsOf(int start, int end, const RampEncoder::ChannelReadings& channel) {
  RampEncoder::Steps steps;
  if (start == end || channel.readings.empty()) {
    steps.fill(static_cast<std::uint8_t>(start));
    return steps;
  }
  const int levels = channel.levels;
  const auto reading_at = [&](int first, int last) -> int {
    if (first < 0 || first >= levels || last < 0 || last >= levels) return -1;
    return channel.first_between[static_cast<std::size_t>(first * levels + last)];
  };
  for (int cost = 0; cost <= 2 * (levels - 1); ++cost) {
    int best = -1;
    for (int across = -cost; across <= cost; ++across) {
      const int along = cost - std::abs(across);
      for (const int found : {reading_at(start + across, end + along),
                              along == 0 ? -1 : reading_at(start + across, end - along)}) {
        if (found >= 0 && (best < 0 || found < best)) best = found;
      }
    }
    if (best >= 0) return channel.readings[static_cast<std::size_t>(best)];
  }
  return channel.readings.front();  // not reached: every grid point is within the largest cost
}

GradientWords Pack(const RampEncoder::Steps& red, const RampEncoder::Steps& green,
                   const RampEncoder::Steps& blue) {
  GradientWords words;
  for (std::size_t n = 0; n < words.size(); ++n) {
    words[n] = static_cast<ColourWord>((red[n] << 11) | (blue[n] << 6) | green[n] | 1);
  }
  return words;
}

}  // namespace

RampEncoder::RampEncoder(const RampTable& table)
    : red_blue_(ReadingsOf(detail::Channel::kRedBlue, table)),
      green_(ReadingsOf(detail::Channel::kGreen, table)) {}

GradientWords RampEncoder::Encode(Rgb start, Rgb end) const {
  return Pack(StepsOf(RedOf(start) >> 3, RedOf(end) >> 3, red_blue_),
              StepsOf(GreenOf(start) >> 2, GreenOf(end) >> 2, green_),
              StepsOf(BlueOf(start) >> 3, BlueOf(end) >> 3, red_blue_));
}

const RampEncoder& EmbeddedRampEncoder() {
  static const RampEncoder encoder(EmbeddedRampTable());
  return encoder;
}

GradientWords EncodeGradientSection(Rgb start, Rgb end) {
  return EmbeddedRampEncoder().Encode(start, end);
}

namespace detail {

// Written as the search is described, on purpose without anything shared with
// RampEncoder, so that a test can hold one to the other.
RampEncoder::Steps SearchRampSteps(int start, int end, Channel channel, const RampTable& table) {
  RampEncoder::Steps steps;
  if (start == end) {
    steps.fill(static_cast<std::uint8_t>(start));
    return steps;
  }
  const bool green = channel == Channel::kGreen;
  const int columns[2] = {green ? 1 : 0, 2};
  const int column_count = green ? 1 : 2;
  int best_cost = 200;
  int best_column = 0, best_row = 0, best_direction = 1;
  for (int k = 0; k < RampTable::kRamps && best_cost > 0; ++k) {
    const int first = k * RampTable::kRowsPerRamp;
    const int last = first + RampTable::kRowsPerRamp - 1;
    for (int c = 0; c < column_count && best_cost > 0; ++c) {
      for (int direction : {1, -1}) {
        const int from = direction == 1 ? first : last;
        const int to = direction == 1 ? last : first;
        const int d1 = std::abs(start - table.at(from, columns[c]));
        const int d2 = std::abs(end - table.at(to, columns[c]));
        if (d1 + d2 < best_cost) {
          best_cost = d1 + d2;
          best_column = columns[c];
          best_row = from;
          best_direction = direction;
          if (best_cost == 0) break;  // exact: the search ends here
        }
      }
    }
  }
  for (int n = 0; n < layout::kWordsPerSection; ++n) {
    steps[static_cast<std::size_t>(n)] = table.at(best_row + n * best_direction, best_column);
  }
  return steps;
}

GradientWords SearchGradientSection(Rgb start, Rgb end, const RampTable& table) {
  return Pack(SearchRampSteps(RedOf(start) >> 3, RedOf(end) >> 3, Channel::kRedBlue, table),
              SearchRampSteps(GreenOf(start) >> 2, GreenOf(end) >> 2, Channel::kGreen, table),
              SearchRampSteps(BlueOf(start) >> 3, BlueOf(end) >> 3, Channel::kRedBlue, table));
}

}  // namespace detail
}  // namespace rinkedit
