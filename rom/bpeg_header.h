// The BPEG picture header as the editor checks it: the magic "BPEG", the whole
// header (97 bytes) and a quantiser (+96) that the quality table knows. The
// rest of a picture is never looked at. The loader, the writer and every check
// of a chosen picture (rom/picture_check.h) use this one test, so a picture
// that one of them accepts the others accept too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/core_error.h"

namespace rinkedit {

// The first fault of a header, in the order magic, length, quantiser: one of
// kPictureNoMagic, kPictureHeaderShort (found: the bytes there are; expected:
// the header's length) or kPictureNoQuality (found: the quantiser). The caller
// adds where the picture is. Nothing when `bytes` begin with a header the
// editor accepts. Finding no fault builds no text.
std::optional<CoreError> FindBpegHeaderFault(std::span<const std::uint8_t> bytes);

}  // namespace rinkedit
