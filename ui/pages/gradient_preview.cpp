#include "ui/pages/gradient_preview.h"

#include <cmath>

#include "rom/written_gradients.h"

namespace rinkedit {
namespace {

// The level `thirds` thirds of the way from a to b. The step is a multiple of
// a third, so the result never lies on a half.
std::uint8_t ChannelThird(std::uint8_t a, std::uint8_t b, int thirds) {
  const float step = static_cast<float>(b - a) / 3.0F;
  return static_cast<std::uint8_t>(std::lround(a + thirds * step) & 0xFF);
}

Rgb Third(Rgb start, Rgb end, int thirds) {
  return MakeRgb(ChannelThird(RedOf(start), RedOf(end), thirds),
                 ChannelThird(GreenOf(start), GreenOf(end), thirds),
                 ChannelThird(BlueOf(start), BlueOf(end), thirds));
}

}  // namespace

std::pair<Rgb, Rgb> GradientThirds(Rgb start, Rgb end) {
  return {Third(start, end, 1), Third(start, end, 2)};
}

SectionColours GameColours(const Team& team, int kit, int section) {
  const GradientWords words = WrittenSection(team, kit, section);
  SectionColours colours{};
  for (std::size_t i = 0; i < words.size(); ++i) colours[i] = ColourWordToRgb(words[i]);
  return colours;
}

}  // namespace rinkedit
