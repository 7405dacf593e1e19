// BPS patches: made from two files in memory and applied to one.
//
// ApplyBps hands back a result only when every check passed: the patch's own
// CRC32, every number and command inside its bounds (no read or write outside
// the patch, the source or the result), the source's size and CRC32, and the
// CRC32 of the result made. On any refusal nothing is handed back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "patch/patch_error.h"

namespace rinkedit {

// What a BPS patch records about the files it joins.
struct BpsHeader {
  std::uint64_t source_size = 0;
  std::uint64_t target_size = 0;
  std::uint32_t source_crc32 = 0;
  std::uint32_t target_crc32 = 0;
  std::string metadata;
};

// The patch from `source` to `target`: unchanged bytes as reads of the source
// in place, moved bytes as copies from the source or from the target already
// made, the rest as new bytes; chosen to make the patch small. Refuses files
// over 256 MiB.
PatchResult<std::vector<std::uint8_t>> CreateBps(std::span<const std::uint8_t> source,
                                                 std::span<const std::uint8_t> target);

// Checks the patch on its own (magic, CRC32, every command against the sizes
// it records) and reads its header.
PatchResult<BpsHeader> ReadBpsHeader(std::span<const std::uint8_t> patch);

PatchResult<std::vector<std::uint8_t>> ApplyBps(std::span<const std::uint8_t> patch,
                                                std::span<const std::uint8_t> source);

}  // namespace rinkedit
