#include "rom/ramp_encoder.h"

#include <cstdlib>
#include <limits>
#include <span>

namespace rinkedit {
namespace {

constexpr int kRedBlueLevels = 32;
constexpr int kGreenLevels = 64;

// One way of reading one ramp in one column.
struct Candidate {
  int first_value;
  int last_value;
  int column;
  int start_row;
  int direction;
};

// Every candidate of a channel, in search order.
std::vector<Candidate> CandidatesInOrder(detail::Channel channel, const RampTable& table) {
  static constexpr int kRedBlueColumns[] = {0, 2};
  static constexpr int kGreenColumns[] = {1};
  const std::span<const int> columns = channel == detail::Channel::kGreen
                                           ? std::span<const int>(kGreenColumns)
                                           : std::span<const int>(kRedBlueColumns);
  std::vector<Candidate> candidates;
  candidates.reserve(RampTable::kRamps * columns.size() * 2);
  for (int k = 0; k < RampTable::kRamps; ++k) {
    const int first = k * RampTable::kRowsPerRamp;
    const int last = first + RampTable::kRowsPerRamp - 1;
    for (int column : columns) {
      candidates.push_back({table.at(first, column), table.at(last, column), column, first, 1});
      candidates.push_back({table.at(last, column), table.at(first, column), column, last, -1});
    }
  }
  return candidates;
}

// The first candidate of the smallest cost. Stopping at the first exact match,
// as a search may, gives the same candidate: nothing costs less than 0.
const Candidate& Choose(int start, int end, const std::vector<Candidate>& candidates) {
  const Candidate* best = &candidates.front();
  int best_cost = std::numeric_limits<int>::max();
  for (const Candidate& candidate : candidates) {
    const int cost = std::abs(start - candidate.first_value) + std::abs(end - candidate.last_value);
    if (cost < best_cost) {
      best_cost = cost;
      best = &candidate;
      if (cost == 0) break;
    }
  }
  return *best;
}

RampEncoder::Steps StepsOf(int start, int end, const std::vector<Candidate>& candidates,
                           const RampTable& table) {
  RampEncoder::Steps steps;
  if (start == end) {
    steps.fill(static_cast<std::uint8_t>(start));
    return steps;
  }
  const Candidate& chosen = Choose(start, end, candidates);
  for (int n = 0; n < layout::kWordsPerSection; ++n) {
    steps[static_cast<std::size_t>(n)] =
        table.at(chosen.start_row + n * chosen.direction, chosen.column);
  }
  return steps;
}

std::vector<RampEncoder::Steps> AllPairs(int levels, detail::Channel channel,
                                         const RampTable& table) {
  const std::vector<Candidate> candidates = CandidatesInOrder(channel, table);
  std::vector<RampEncoder::Steps> steps;
  steps.reserve(static_cast<std::size_t>(levels * levels));
  for (int start = 0; start < levels; ++start) {
    for (int end = 0; end < levels; ++end) steps.push_back(StepsOf(start, end, candidates, table));
  }
  return steps;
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
    : red_blue_(AllPairs(kRedBlueLevels, detail::Channel::kRedBlue, table)),
      green_(AllPairs(kGreenLevels, detail::Channel::kGreen, table)) {}

GradientWords RampEncoder::Encode(Rgb start, Rgb end) const {
  const auto red_blue = [this](int start_level, int end_level) -> const Steps& {
    return red_blue_[static_cast<std::size_t>(start_level * kRedBlueLevels + end_level)];
  };
  const Steps& green =
      green_[static_cast<std::size_t>((GreenOf(start) >> 2) * kGreenLevels + (GreenOf(end) >> 2))];
  return Pack(red_blue(RedOf(start) >> 3, RedOf(end) >> 3), green,
              red_blue(BlueOf(start) >> 3, BlueOf(end) >> 3));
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
