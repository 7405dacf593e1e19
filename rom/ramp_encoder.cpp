#include "rom/ramp_encoder.h"

#include <cstdlib>

namespace rinkedit {
namespace {

// How one channel's 16 steps are taken.
struct RampChoice {
  bool flat = true;
  int level = 0;  // when flat
  int column = 0;
  int start_row = 0;
  int direction = 1;
  int Step(const RampTable& table, int n) const {
    return flat ? level : table.at(start_row + n * direction, column);
  }
};

RampChoice ChooseRamp(int start, int end, bool green, const RampTable& table) {
  RampChoice best;
  if (start == end) {
    best.level = start;
    return best;
  }
  best.flat = false;
  int best_cost = 200;
  const int columns[2] = {green ? 1 : 0, 2};
  const int column_count = green ? 1 : 2;
  for (int k = 0; k < RampTable::kRamps; ++k) {
    const int first = k * RampTable::kRowsPerRamp;
    const int last = first + RampTable::kRowsPerRamp - 1;
    for (int c = 0; c < column_count; ++c) {
      for (int direction : {1, -1}) {
        const int from = direction == 1 ? first : last;
        const int to = direction == 1 ? last : first;
        const int d1 = std::abs(start - table.at(from, columns[c]));
        const int d2 = std::abs(end - table.at(to, columns[c]));
        if (d1 == 0 && d2 == 0) return {false, 0, columns[c], from, direction};
        if (d1 + d2 < best_cost) {
          best_cost = d1 + d2;
          best = {false, 0, columns[c], from, direction};
        }
      }
    }
  }
  return best;
}

}  // namespace

GradientWords EncodeGradientSection(Rgb start, Rgb end, const RampTable& table) {
  const RampChoice red = ChooseRamp(RedOf(start) >> 3, RedOf(end) >> 3, false, table);
  const RampChoice green = ChooseRamp(GreenOf(start) >> 2, GreenOf(end) >> 2, true, table);
  const RampChoice blue = ChooseRamp(BlueOf(start) >> 3, BlueOf(end) >> 3, false, table);
  GradientWords words{};
  for (int n = 0; n < layout::kWordsPerSection; ++n) {
    words[static_cast<std::size_t>(n)] = static_cast<ColourWord>(
        (red.Step(table, n) << 11) | (blue.Step(table, n) << 6) | green.Step(table, n) | 1);
  }
  return words;
}

GradientWords EncodeGradientSection(Rgb start, Rgb end) {
  return EncodeGradientSection(start, end, EmbeddedRampTable());
}

}  // namespace rinkedit
