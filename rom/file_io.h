// Whole-file reads and all-or-nothing writes, shared by the ROM writer, the
// values file and the command line. Failures come back with the path and the
// system's reason ("cannot write /x/out.rom: No space left on device").
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "base/result.h"

namespace rinkedit {

Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);

// At most `limit` bytes from the start of the file (fewer if it is shorter).
Result<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& path,
                                                 std::size_t limit);

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`. An existing file at `path` stays whole until
// the new one is complete; on any failure no partial or temporary file is left.
Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// True when both paths name the same existing file, also through another text
// (a relative path, a symbolic or hard link).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace rinkedit
