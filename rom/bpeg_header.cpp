#include "rom/bpeg_header.h"

#include <algorithm>
#include <string>

#include "base/layout.h"
#include "data/quality_table.h"

namespace rinkedit {

Status CheckBpegHeader(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kMagic[] = {'B', 'P', 'E', 'G'};
  if (bytes.size() < layout::kBpegHeaderSize) {
    return Error{"is " + std::to_string(bytes.size()) + " bytes, shorter than a picture header (" +
                 std::to_string(layout::kBpegHeaderSize) + " bytes)"};
  }
  if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return Error{"does not begin with \"BPEG\""};
  }
  const std::uint8_t quantiser = bytes[layout::kBpegQuantiserOffset];
  if (!QualityOfQuantiser(quantiser)) {
    return Error{"has quantiser " + std::to_string(quantiser) + ", which has no quality"};
  }
  return Status::Ok();
}

}  // namespace rinkedit
