/*
 * Sends each request to the BPS or the IPS code. Creating goes by the kind the caller passes,
 * while applying goes by the patch's own first bytes, so a misnamed patch still reaches the right
 * decoder. No state is kept, and errors from the chosen encoder or decoder are returned as they
 * are.
 */
#include "patch/patch.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "patch/bps.h"
#include "patch/bps_format.h"
#include "patch/ips.h"
#include "patch/ips_format.h"

namespace rinkedit {
namespace {

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&magic)[N]) {
  // The size test must come first: it keeps std::equal from reading past a short or empty patch.
  return bytes.size() >= N && std::equal(magic, magic + N, bytes.begin());
}

}  // namespace

const char* PatchKindName(PatchKind kind) {
  // Whatever is not kBps counts as IPS, here and in the functions below that take a kind.
  return kind == PatchKind::kBps ? "BPS" : "IPS";
}

std::uint64_t MaxPatchedFileSize(PatchKind kind) {
  return kind == PatchKind::kBps ? kBpsMaxFileSize : kIpsMaxFileSize;
}

std::optional<PatchKind> PatchKindOfName(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".bps") return PatchKind::kBps;
  if (extension == ".ips") return PatchKind::kIps;
  return std::nullopt;
}

std::optional<PatchKind> PatchKindOfBytes(std::span<const std::uint8_t> patch) {
  if (StartsWith(patch, bps::kMagic)) return PatchKind::kBps;
  if (StartsWith(patch, ips::kMagic)) return PatchKind::kIps;
  return std::nullopt;
}

PatchResult<std::vector<std::uint8_t>> CreatePatch(PatchKind kind,
                                                   std::span<const std::uint8_t> original,
                                                   std::span<const std::uint8_t> modified) {
  return kind == PatchKind::kBps ? CreateBps(original, modified) : CreateIps(original, modified);
}

PatchResult<std::vector<std::uint8_t>> ApplyPatch(std::span<const std::uint8_t> patch,
                                                  std::span<const std::uint8_t> original) {
  const std::optional<PatchKind> kind = PatchKindOfBytes(patch);
  if (!kind) return PatchError{PatchProblem::kUnknownFormat};
  return *kind == PatchKind::kBps ? ApplyBps(patch, original) : ApplyIps(patch, original);
}

}  // namespace rinkedit
