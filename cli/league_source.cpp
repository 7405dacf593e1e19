/*
 * Sorts B's bytes into one of three kinds and turns each into a LoadedRom that can stand beside A.
 * A patch is applied to A's image; a values file is imported against A's model and built onto A's
 * image; a ROM is taken as it is. Each route ends in the ROM parser, so a result has passed the
 * loader whatever B was. Failures are returned as text that names B, and A is only read.
 */
#include "cli/league_source.h"

#include <algorithm>
#include <string_view>

#include "patch/patch.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/rom_writer.h"
#include "values/values_problems.h"

namespace rinkedit::cli {

LeagueSourceKind KindOfLeagueSource(std::span<const std::uint8_t> head, std::uint64_t size) {
  // The first bytes are asked before the size, so a patch that happens to be exactly kRomSize
  // bytes long is still taken for a patch.
  if (PatchKindOfBytes(head)) return LeagueSourceKind::kPatch;
  if (size == layout::kRomSize) return LeagueSourceKind::kRom;
  return LeagueSourceKind::kValues;
}

std::uint64_t LeagueSourceLimit() {
  return std::max<std::uint64_t>(
      {kMaxPatchFileSize, std::uint64_t{layout::kRomSize}, std::uint64_t{kValuesFileLimit}});
}

std::string PatchFileRule() {
  return "a patch file is at most " + std::to_string(kMaxPatchFileSize >> 20) + " MiB";
}

Result<LoadedRom> LeagueOfPatch(std::span<const std::uint8_t> patch, const LoadedRom& a,
                                const LeagueSourceNames& names) {
  const PatchResult<std::vector<std::uint8_t>> patched = ApplyPatch(patch, a.image.bytes());
  // A patch that does not apply is reported under B's name alone; once it has applied, a bad
  // result depends on both files, so the later message names both.
  if (!patched) return Error{names.b + ": " + Describe(patched.error())};
  CoreResult<LoadedRom> loaded = ParseRom(*patched);
  if (!loaded) return Error{names.b + " applied to " + names.a + ": " + Describe(loaded.error())};
  return std::move(loaded).value();
}

Result<LoadedRom> LeagueOfValues(const ImportResult& imported, const LoadedRom& a,
                                 const PictureSource& pictures, const LeagueSourceNames& names) {
  if (!imported) {
    const CoreError& refusal = imported.error();
    if (refusal.problem == values_problem::kNotValuesFile) {
      return Error{names.b + " is neither a ROM, a BPS or IPS patch nor a values file"};
    }
    if (refusal.problem == values_problem::kValuesFileUnreadable) {
      return ToError(refusal);  // names the file already
    }
    if (refusal.problem == values_problem::kValuesFileTooLarge) {
      return Error{
          names.b + " is no ROM (a ROM is " + std::to_string(layout::kRomSize) +
          " bytes) and no BPS or IPS patch, so it is read as a values file: " + Describe(refusal)};
    }
    return Error{names.b + ": " + Describe(refusal)};
  }
  // Built as `build` builds it, then loaded as the ROM it makes would be.
  EditorModel model = imported->model;
  // This changes the model, hence the copy of the const import. It must come before BuildRom, or
  // the league compared would differ from the one `build` writes.
  CloseGoalkeeperBlocks(model);
  CoreResult<BuiltRom> built = BuildRom(a.image, model, pictures);
  if (!built) return Error{names.b + " built onto " + names.a + ": " + Describe(built.error())};
  // Loaded where it was built: no copy of the image.
  ParsedLeague parsed;
  if (const CoreStatus loaded = ParseImage(built->image, parsed); !loaded) {
    return Error{names.b + " built onto " + names.a + ": " + Describe(loaded.error())};
  }
  // The image is moved out only now, after ParseImage has read it.
  return LoadedRom{std::move(built->image), std::move(parsed.model), std::move(parsed.warnings)};
}

Result<LoadedRom> LeagueOfBytes(std::span<const std::uint8_t> bytes, const LoadedRom& a,
                                const LeagueSourceNames& names, const std::filesystem::path& folder,
                                const ImportPictureCheck& check, const PictureSource& pictures) {
  switch (KindOfLeagueSource(bytes, bytes.size())) {
    case LeagueSourceKind::kPatch:
      // The kind was chosen from the first bytes whatever the length, so the limit still has to be
      // checked. The ROM case needs no such check: its kind already means exactly kRomSize bytes.
      if (bytes.size() > kMaxPatchFileSize) {
        return Error{names.b + " is " + std::to_string(bytes.size()) + " bytes; " +
                     PatchFileRule()};
      }
      return LeagueOfPatch(bytes, a, names);
    case LeagueSourceKind::kRom: {
      CoreResult<LoadedRom> loaded = ParseRom(bytes);
      if (!loaded) return Error{names.b + ": " + Describe(loaded.error())};
      return std::move(loaded).value();
    }
    case LeagueSourceKind::kValues:
      break;
  }
  if (bytes.size() > kValuesFileLimit) {
    // The refusal is passed on as a failed import, so LeagueOfValues words it like the others and
    // the text is never parsed.
    return LeagueOfValues(CoreError{.problem = values_problem::kValuesFileTooLarge,
                                    .where = {.file = names.b},
                                    .expected = kValuesFileLimit},
                          a, pictures, names);
  }
  // A view of the caller's bytes, not a copy; `bytes` must stay alive until the import returns.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return LeagueOfValues(ImportValues(text, a.model, folder, check), a, pictures, names);
}

}  // namespace rinkedit::cli
