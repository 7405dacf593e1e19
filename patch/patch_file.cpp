/*
 * Reads the ROM file afresh on every call and compares its identity with the one taken at load, so
 * a patch is made only against the bytes that were loaded. IdentifyFile gives that first identity;
 * PatchOriginalProblem repeats the comparison without making a patch, and CreatePatchFromFile
 * repeats it before calling CreatePatch. A failed read is returned as it came.
 */
#include "patch/patch_file.h"

#include "base/file_io.h"

namespace rinkedit {

namespace {

Error ChangedSinceLoaded(PatchKind kind, const std::filesystem::path& original) {
  return Error{original.string() + " has changed since it was loaded; load it again to make " +
               (kind == PatchKind::kBps ? "a BPS" : "an IPS") + " patch against it"};
}

}  // namespace

Result<FileIdentity> IdentifyFile(const std::filesystem::path& path) {
  const Result<std::vector<std::uint8_t>> bytes = ReadFile(path);
  if (!bytes) return bytes.error();
  return Identify(*bytes);
}

std::optional<Error> PatchOriginalProblem(PatchKind kind, const std::filesystem::path& original,
                                          const FileIdentity& as_loaded) {
  const Result<FileIdentity> now = IdentifyFile(original);
  if (!now) return now.error();
  if (*now != as_loaded) return ChangedSinceLoaded(kind, original);
  return std::nullopt;
}

Result<std::vector<std::uint8_t>> CreatePatchFromFile(PatchKind kind,
                                                      const std::filesystem::path& original,
                                                      const FileIdentity& as_loaded,
                                                      std::span<const std::uint8_t> modified) {
  // One buffer serves both the identity test and the patch, so a write to the file between the two
  // steps cannot matter.
  const Result<std::vector<std::uint8_t>> bytes = ReadFile(original);
  if (!bytes) return bytes.error();
  if (Identify(*bytes) != as_loaded) return ChangedSinceLoaded(kind, original);
  PatchResult<std::vector<std::uint8_t>> patch = CreatePatch(kind, *bytes, modified);
  if (!patch) return ToError(patch.error());
  return std::move(patch).value();
}

}  // namespace rinkedit
