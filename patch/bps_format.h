// The BPS patch format, shared by the encoder and the decoder:
//
//   "BPS1", number source size, number target size, number metadata size,
//   metadata, commands, source CRC32, target CRC32, patch CRC32
//
// CRC32s are little-endian; the patch's covers every byte before it. A number
// is written 7 bits a byte, low bits first, the last byte marked by bit 7, and
// each further byte counting from one more than the bytes before could hold,
// so every value has exactly one spelling. A command is a number:
// (length - 1) << 2 | action, where the actions are
//   SourceRead  the next `length` bytes of the source at the output position;
//   TargetRead  `length` bytes that follow in the patch;
//   SourceCopy  a signed number moves the source cursor, then `length` bytes
//               are copied from it and it advances by as many;
//   TargetCopy  the same with the target cursor, over bytes already made; a
//               copy that overlaps its own output repeats them.
// A signed number is |delta| << 1 | (delta < 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "patch/bps.h"

namespace rinkedit::bps {

inline constexpr std::uint8_t kMagic[] = {'B', 'P', 'S', '1'};
inline constexpr std::size_t kFooterSize = 12;

enum Action : std::uint8_t { kSourceRead = 0, kTargetRead = 1, kSourceCopy = 2, kTargetCopy = 3 };

// Source and target are held and indexed in memory; larger files are refused.
inline constexpr std::uint64_t kMaxFileSize = kBpsMaxFileSize;

inline void AppendNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (;;) {
    const auto low = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
    if (value == 0) {
      out.push_back(0x80 | low);
      return;
    }
    out.push_back(low);
    --value;
  }
}

inline std::size_t NumberSize(std::uint64_t value) {
  std::size_t size = 1;
  while (value >= 0x80) {
    value = (value >> 7) - 1;
    ++size;
  }
  return size;
}

inline std::uint64_t CommandWord(Action action, std::uint64_t length) {
  return ((length - 1) << 2) | action;
}

inline std::uint64_t SignedWord(std::int64_t delta) {
  return delta < 0 ? (static_cast<std::uint64_t>(-(delta + 1)) + 1) << 1 | 1
                   : static_cast<std::uint64_t>(delta) << 1;
}

inline void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace rinkedit::bps
