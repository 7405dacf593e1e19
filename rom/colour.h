// The game's 16-bit ColourWord and the editor's 24-bit RGB value.
//
// ColourWord: bits 15-11 red, 10-6 blue, 5-0 green.
// Rgb: red in bits 0-7, green in bits 8-15, blue in bits 16-23 (red is the low byte).
#pragma once

#include <array>
#include <cstdint>

#include "rom/layout.h"

namespace rinkedit {

using ColourWord = std::uint16_t;
using Rgb = std::uint32_t;

// One GradientSection: its 16 ColourWords, word 0 the start colour, word 15 the end.
using GradientWords = std::array<ColourWord, layout::kWordsPerSection>;

constexpr std::uint8_t RedOf(Rgb rgb) {
  return static_cast<std::uint8_t>(rgb);
}
constexpr std::uint8_t GreenOf(Rgb rgb) {
  return static_cast<std::uint8_t>(rgb >> 8);
}
constexpr std::uint8_t BlueOf(Rgb rgb) {
  return static_cast<std::uint8_t>(rgb >> 16);
}
constexpr Rgb MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Rgb{red} | (Rgb{green} << 8) | (Rgb{blue} << 16);
}

// Scales each field without filling the low bits: a 5-bit 31 becomes 248 and a
// 6-bit 63 becomes 252, never 255.
constexpr Rgb ColourWordToRgb(ColourWord word) {
  const auto red = static_cast<std::uint8_t>((word >> 11) * 8);
  const auto blue = static_cast<std::uint8_t>(((word >> 6) & 0x1F) * 8);
  const auto green = static_cast<std::uint8_t>((word & 0x3F) * 4);
  return MakeRgb(red, green, blue);
}

// Whether `word` holds `colour` as closely as a ColourWord can: the same red and
// blue in their top 5 bits and green in its top 6, the levels the ramp encoder
// takes of a colour.
constexpr bool WordHoldsColour(ColourWord word, Rgb colour) {
  return (word >> 11) == (RedOf(colour) >> 3) && ((word >> 6) & 0x1F) == (BlueOf(colour) >> 3) &&
         (word & 0x3F) == (GreenOf(colour) >> 2);
}

static_assert(ColourWordToRgb(0x0000) == 0x000000);
static_assert(ColourWordToRgb(0xF800) == 0x0000F8);
static_assert(ColourWordToRgb(0x07C0) == 0xF80000);
static_assert(ColourWordToRgb(0x003F) == 0x00FC00);
static_assert(ColourWordToRgb(0xFFFF) == 0xF8FCF8);
static_assert(WordHoldsColour(0x47E0, 0xFF8040) && WordHoldsColour(0x47E0, 0xF88040));
static_assert(!WordHoldsColour(0x47E1, 0xFF8040));

}  // namespace rinkedit
