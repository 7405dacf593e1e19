// The BPEG picture header as the editor checks it: the magic "BPEG" and a
// quantiser (+96) that the quality table knows. The rest of a picture is never
// looked at.
#pragma once

#include <cstdint>
#include <span>

#include "base/result.h"

namespace rinkedit {

// Ok when `bytes` begin with a header the editor accepts; otherwise the reason,
// a phrase such as "has quantiser 31, which has no quality" that a caller puts
// after the picture's name.
Status CheckBpegHeader(std::span<const std::uint8_t> bytes);

}  // namespace rinkedit
