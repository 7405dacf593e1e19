// Patches of either kind, for the command line and the window: the kind an
// output file's name asks for, the kind a patch's first bytes show, and making
// and applying one without caring which.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "patch/patch_error.h"

namespace rinkedit {

enum class PatchKind { kBps, kIps };

// "BPS" or "IPS".
const char* PatchKindName(PatchKind kind);

// The largest file a patch of `kind` is made from or applied to (64 MiB for
// BPS, 16 MiB for IPS): a command checks a file's size against it before
// reading the file.
std::uint64_t MaxPatchedFileSize(PatchKind kind);

// The largest patch file of either kind that is read: one that holds the
// largest target whole as new bytes, with room to spare for its commands and
// metadata.
inline constexpr std::uint64_t kMaxPatchFileSize = (std::uint64_t{64} + 1) << 20;

// The kind a file named `path` holds by its extension, ".bps" or ".ips" in any
// letter case; nullopt for any other name.
std::optional<PatchKind> PatchKindOfName(const std::filesystem::path& path);

// The kind by the patch's magic, "BPS1" or "PATCH"; nullopt for neither.
std::optional<PatchKind> PatchKindOfBytes(std::span<const std::uint8_t> patch);

PatchResult<std::vector<std::uint8_t>> CreatePatch(PatchKind kind,
                                                   std::span<const std::uint8_t> original,
                                                   std::span<const std::uint8_t> modified);

// Applies a patch of either kind, recognised by its magic.
PatchResult<std::vector<std::uint8_t>> ApplyPatch(std::span<const std::uint8_t> patch,
                                                  std::span<const std::uint8_t> original);

}  // namespace rinkedit
