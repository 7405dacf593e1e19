#include "rom/bpeg_header.h"

#include <algorithm>

#include "base/layout.h"
#include "data/quality_table.h"

namespace rinkedit {

std::optional<BpegHeaderFault> FindBpegHeaderFault(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kMagic[] = {'B', 'P', 'E', 'G'};
  if (bytes.size() < std::size(kMagic) ||
      !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return BpegHeaderFault{BpegHeaderProblem::kNoMagic, "does not begin with \"BPEG\""};
  }
  if (bytes.size() < layout::kBpegHeaderSize) {
    return BpegHeaderFault{BpegHeaderProblem::kTooShort,
                           "is " + std::to_string(bytes.size()) +
                               " bytes, shorter than a picture header (" +
                               std::to_string(layout::kBpegHeaderSize) + " bytes)"};
  }
  const std::uint8_t quantiser = bytes[layout::kBpegQuantiserOffset];
  if (!QualityOfQuantiser(quantiser)) {
    return BpegHeaderFault{BpegHeaderProblem::kNoQuality,
                           "has quantiser " + std::to_string(quantiser) + ", which has no quality"};
  }
  return std::nullopt;
}

Status CheckBpegHeader(std::span<const std::uint8_t> bytes) {
  if (std::optional<BpegHeaderFault> fault = FindBpegHeaderFault(bytes)) {
    return Error{std::move(fault->reason)};
  }
  return Status::Ok();
}

}  // namespace rinkedit
