/*
 * Tests a picture's header in three steps, each relying on the one before it, and stops at the
 * first fault; input shorter than the magic, empty input included, counts as having no magic.
 */
#include "rom/bpeg_header.h"

#include <algorithm>

#include "data/quality_table.h"
#include "rom/layout.h"
#include "rom/picture_problems.h"

namespace rinkedit {

std::optional<CoreError> FindBpegHeaderFault(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kMagic[] = {'B', 'P', 'E', 'G'};
  if (bytes.size() < std::size(kMagic) ||
      !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return CoreError{.problem = rom_problem::kPictureNoMagic};
  }
  if (bytes.size() < layout::kBpegHeaderSize) {
    return CoreError{.problem = rom_problem::kPictureHeaderShort,
                     .expected = layout::kBpegHeaderSize,
                     .found = bytes.size()};
  }
  // This byte is the last of the header, so the length test has to come first.
  const std::uint8_t quantiser = bytes[layout::kBpegQuantiserOffset];
  if (!QualityOfQuantiser(quantiser)) {
    return CoreError{.problem = rom_problem::kPictureNoQuality, .found = quantiser};
  }
  return std::nullopt;
}

}  // namespace rinkedit
