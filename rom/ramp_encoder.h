// The colour ramp encoder: a GradientSection's start and end colour to the 16
// ColourWords the game shows.
//
// Each channel is handled on its own. A channel whose start and end levels are
// equal stays flat; otherwise it takes the ramp of the RampTable, read forwards
// or backwards, whose first and last values come closest to the two levels
// (the earliest in the search order on a tie). Every word has bit 0 set.
#pragma once

#include <array>

#include "data/ramp_table.h"
#include "rom/colour.h"
#include "rom/layout.h"

namespace rinkedit {

using GradientWords = std::array<ColourWord, layout::kWordsPerSection>;

// Encodes with the embedded ramp table. Pure: no state, cannot fail.
GradientWords EncodeGradientSection(Rgb start, Rgb end);

// Encodes with any table of the ramp table's shape.
GradientWords EncodeGradientSection(Rgb start, Rgb end, const RampTable& table);

}  // namespace rinkedit
