// What the colour page computes for its previews: the swatches between a
// section's two colours, the colours the game will show, and the colour
// dialog's custom colours.
#pragma once

#include <array>
#include <utility>

#include "rom/colour.h"
#include "rom/editor_model.h"
#include "ui/widgets/game_colour_strip.h"

namespace rinkedit {

// The two inner preview colours of a gradient section: one third and two
// thirds of the way from `start` to `end`, each channel on its own and rounded
// to the nearest level (a channel from 0 to 255 gives 85 and 170, from 10 to 0
// gives 7 and 3).
std::pair<Rgb, Rgb> GradientThirds(Rgb start, Rgb end);

// The sixteen colours the game shows for section `section` of kit `kit` of
// `team` once the ROM is written: the words a save writes (the ROM's own for a
// section whose colours are unchanged, else the encoder's), each read back as
// the loader reads a colour word. Never exactly the picked colours (a 5-bit 31
// reads as 248), and further off where the ramp table has no ramp between the
// two levels.
SectionColours GameColours(const Team& team, int kit, int section);

// The classic 16-colour palette, black first and white last, that the colour
// dialog offers as its custom colours.
inline constexpr std::array<Rgb, 16> kClassicPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace rinkedit
