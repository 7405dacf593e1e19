// The BPEG picture header as the editor checks it: the magic "BPEG", the whole
// header (97 bytes) and a quantiser (+96) that the quality table knows. The
// rest of a picture is never looked at. The loader, the writer and every check
// of a chosen picture (rom/picture_check.h) use this one test, so a picture
// that one of them accepts the others accept too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/result.h"

namespace rinkedit {

enum class BpegHeaderProblem { kNoMagic, kTooShort, kNoQuality };

struct BpegHeaderFault {
  BpegHeaderProblem problem;
  // A phrase such as "has quantiser 31, which has no quality" that a caller
  // puts after the picture's name.
  std::string reason;
};

// Nothing when `bytes` begin with a header the editor accepts; otherwise the
// first fault in the order of the enum (a file shorter than the magic has none).
std::optional<BpegHeaderFault> FindBpegHeaderFault(std::span<const std::uint8_t> bytes);

// FindBpegHeaderFault as a Status whose error is the reason.
Status CheckBpegHeader(std::span<const std::uint8_t> bytes);

}  // namespace rinkedit
