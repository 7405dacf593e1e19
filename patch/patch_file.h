// Patches and checksums of files on disk, for the window: the identity of the
// ROM file when it is loaded, and later a patch against that file as it is on
// disk, refused if it has changed or gone meanwhile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "patch/checksums.h"
#include "patch/patch.h"

namespace rinkedit {

// The size, CRC32 and SHA-1 of the file as it is now; Error with the path and
// the system's reason when it cannot be read.
Result<FileIdentity> IdentifyFile(const std::filesystem::path& path);

// Why a patch of `kind` cannot be made from the file at `original` now: it
// cannot be read, or its identity is no longer `as_loaded` (the reason names
// the file). Nothing while it is the file that was loaded.
std::optional<Error> PatchOriginalProblem(PatchKind kind, const std::filesystem::path& original,
                                          const FileIdentity& as_loaded);

// A patch of `kind` from the file at `original`, read again from disk, to
// `modified`. Refused with a reason naming the file when it cannot be read or
// its identity is no longer `as_loaded`; a patch that cannot be made gives
// Describe()'s sentence.
Result<std::vector<std::uint8_t>> CreatePatchFromFile(PatchKind kind,
                                                      const std::filesystem::path& original,
                                                      const FileIdentity& as_loaded,
                                                      std::span<const std::uint8_t> modified);

}  // namespace rinkedit
