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

// The largest source and target a BPS patch is made from or makes: cartridge
// ROMs are a few MiB, and both files are held in memory. A patch that declares
// a larger target is refused before anything is allocated for it.
inline constexpr std::uint64_t kBpsMaxFileSize = std::uint64_t{64} << 20;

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
// made, the rest as new bytes; chosen to make the patch small, and never
// larger than the patch that holds the whole target as new bytes. The time
// taken grows in step with the files' sizes. Refuses files over
// kBpsMaxFileSize.
PatchResult<std::vector<std::uint8_t>> CreateBps(std::span<const std::uint8_t> source,
                                                 std::span<const std::uint8_t> target);

// Checks the patch on its own (magic, CRC32, every command against the sizes
// it records) and reads its header.
PatchResult<BpsHeader> ReadBpsHeader(std::span<const std::uint8_t> patch);

// Refuses a patch whose declared target is over kBpsMaxFileSize before
// allocating anything for it; the memory taken is the target's.
PatchResult<std::vector<std::uint8_t>> ApplyBps(std::span<const std::uint8_t> patch,
                                                std::span<const std::uint8_t> source);

}  // namespace rinkedit
