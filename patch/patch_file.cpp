/*
 * Reads whole files to identify them or to make patches against them, passing on a failed read's
 * error unchanged.
 */
#include "patch/patch_file.h"

#include "base/file_io.h"

namespace rinkedit {

Result<FileIdentity> IdentifyFile(const std::filesystem::path& path) {
  const Result<std::vector<std::uint8_t>> bytes = ReadFile(path);
  if (!bytes) return bytes.error();
  return Identify(*bytes);
}

Result<std::vector<std::uint8_t>> CreatePatchFromFile(PatchKind kind,
                                                      const std::filesystem::path& original,
                                                      const FileIdentity& as_loaded,
                                                      std::span<const std::uint8_t> modified) {
  const Result<std::vector<std::uint8_t>> bytes = ReadFile(original);
  if (!bytes) return bytes.error();
  // The identity is taken from the very bytes the patch is then made from, so a change on disk
  // after the read cannot come between check and use.
  if (Identify(*bytes) != as_loaded) {
    return Error{original.string() + " has changed since it was loaded; load it again to make " +
                 (kind == PatchKind::kBps ? "a BPS" : "an IPS") + " patch against it"};
  }
  // Not const, so that the finished patch can be moved out below.
  PatchResult<std::vector<std::uint8_t>> patch = CreatePatch(kind, *bytes, modified);
  if (!patch) return ToError(patch.error());
  return std::move(patch).value();
}

}  // namespace rinkedit
