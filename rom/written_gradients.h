// The words a save writes for a gradient section. A section whose start and
// end colours are still those its loaded words hold keeps those 16 words byte
// for byte: the game's own ramps were not made with this editor's ramp table,
// so encoding them again would change every kit nobody touched. Only a section
// whose start or end was changed is encoded anew (rom/ramp_encoder.h).
#pragma once

#include "rom/colour.h"
#include "rom/editor_model.h"

namespace rinkedit {

// Section `section` (1..4) of kit `kit` of `team`: its loaded words while its
// first word holds the start colour and its last the end colour (the levels a
// ColourWord keeps: WordHoldsColour), else the ramp encoder's words.
GradientWords WrittenSection(const Team& team, int kit, int section);

}  // namespace rinkedit
