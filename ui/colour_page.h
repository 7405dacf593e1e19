// What the colour page computes for its previews.
#pragma once

#include <utility>

#include "rom/colour.h"

namespace rinkedit {

// The two inner preview colours of a gradient section: one third and two
// thirds of the way from `start` to `end`, each channel on its own and rounded
// to the nearest level (a channel from 0 to 255 gives 85 and 170, from 10 to 0
// gives 7 and 3).
std::pair<Rgb, Rgb> GradientThirds(Rgb start, Rgb end);

}  // namespace rinkedit
