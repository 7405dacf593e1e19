// IPS patches: made from two files in memory and applied to one.
//
// An IPS patch lists records, each writing bytes (or one byte repeated) at a
// 24-bit offset; it carries no checksum, so it cannot tell the file it was made
// for. Both files may be at most 16 MiB, and the modified one may not be
// shorter than the original.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "patch/patch_error.h"

namespace rinkedit {

inline constexpr std::uint64_t kIpsMaxFileSize = std::uint64_t{1} << 24;

// The smallest IPS patch whose records, in order and without overlap, turn
// `source` into `target`: changed bytes close together share a record, and a
// byte repeated more than three times is a run record.
PatchResult<std::vector<std::uint8_t>> CreateIps(std::span<const std::uint8_t> source,
                                                 std::span<const std::uint8_t> target);

// Applies every record to a copy of `source`, lengthening it where a record
// reaches past its end (with zero bytes in any gap), and honours the size that
// may follow the "EOF" marker. Refused, with nothing handed back, when the
// patch ends inside a record or has bytes after its end.
PatchResult<std::vector<std::uint8_t>> ApplyIps(std::span<const std::uint8_t> patch,
                                                std::span<const std::uint8_t> source);

}  // namespace rinkedit
