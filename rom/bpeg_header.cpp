/*
 * Tests the start of a picture in steps, each making sure that the bytes the next one reads are
 * there, and returns the first fault.
 */
#include "rom/bpeg_header.h"

#include <algorithm>

#include "base/layout.h"
#include "data/quality_table.h"

namespace rinkedit {

std::optional<CoreError> FindBpegHeaderFault(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kMagic[] = {'B', 'P', 'E', 'G'};
  // The size test comes first because std::equal reads four bytes whatever the span holds. Three
  // bytes therefore count as no magic, not as a short header.
  if (bytes.size() < std::size(kMagic) ||
      !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return CoreError{.problem = CoreProblem::kPictureNoMagic};
  }
  if (bytes.size() < layout::kBpegHeaderSize) {
    return CoreError{.problem = CoreProblem::kPictureHeaderShort,
                     .expected = layout::kBpegHeaderSize,
                     .found = bytes.size()};
  }
  const std::uint8_t quantiser = bytes[layout::kBpegQuantiserOffset];
  if (!QualityOfQuantiser(quantiser)) {
    return CoreError{.problem = CoreProblem::kPictureNoQuality, .found = quantiser};
  }
  return std::nullopt;
}

}  // namespace rinkedit
