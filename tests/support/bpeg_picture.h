// BPEG test pictures: a header with the given magic, size and quantiser, then
// filler bytes. The picture data is never decoded, so filler is enough.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rom/layout.h"

namespace rinkedit::testing {

struct BpegFields {
  int width_units = 4;   // 16-pixel units: 64 pixels
  int height_units = 3;  // 48 pixels
  std::uint8_t quantiser = 30;
  std::string_view magic = "BPEG";
  std::uint8_t fill = 0x5A;
};

// A picture `size` bytes long. The header is cut where `size` ends, and the
// quantiser is set only when the picture reaches it.
inline std::vector<std::uint8_t> BpegPicture(std::size_t size, const BpegFields& fields = {}) {
  std::vector<std::uint8_t> bytes(size, fields.fill);
  const std::uint8_t header[8] = {static_cast<std::uint8_t>(fields.magic[0]),
                                  static_cast<std::uint8_t>(fields.magic[1]),
                                  static_cast<std::uint8_t>(fields.magic[2]),
                                  static_cast<std::uint8_t>(fields.magic[3]),
                                  static_cast<std::uint8_t>(fields.width_units >> 8),
                                  static_cast<std::uint8_t>(fields.width_units),
                                  static_cast<std::uint8_t>(fields.height_units >> 8),
                                  static_cast<std::uint8_t>(fields.height_units)};
  std::copy_n(header, std::min<std::size_t>(sizeof header, size), bytes.begin());
  if (size > layout::kBpegQuantiserOffset) bytes[layout::kBpegQuantiserOffset] = fields.quantiser;
  return bytes;
}

}  // namespace rinkedit::testing
