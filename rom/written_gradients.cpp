/*
 * Sets a section's loaded words against the team's present start and end colours, and returns them
 * or a fresh encoding.
 */
#include "rom/written_gradients.h"

#include "rom/ramp_encoder.h"

namespace rinkedit {

GradientWords WrittenSection(const Team& team, int kit, int section) {
  const Rgb start = team.colour(kit, section);
  // End colours follow all the start colours, kSectionCount places on.
  const Rgb end = team.colour(kit, section + layout::kSectionCount);
  const std::optional<GradientWords>& loaded = team.loaded_words(kit, section);
  if (loaded && WordHoldsColour(loaded->front(), start) && WordHoldsColour(loaded->back(), end)) {
    return *loaded;
  }
  return EncodeGradientSection(start, end);
}

}  // namespace rinkedit
