// What `diff A B` takes B for, and the league it stands for, read as every
// other command reads a file of its kind:
//  - a BPS or IPS patch, told by its first bytes: at most kMaxPatchFileSize,
//    applied to A and checked as `apply` does, then loaded as a ROM;
//  - a ROM: any other file of exactly a ROM's size, loaded as every command
//    loads one;
//  - a values file: anything else, at most kValuesFileLimit, imported onto A
//    and built as `build` builds it (goalkeeper blocks closed, every value
//    written), then loaded as the ROM that build would write.
// No printing and no command-line parsing here: the command and its fuzz
// target share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "base/result.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "values/values_reader.h"

namespace rinkedit::cli {

enum class LeagueSourceKind { kPatch, kRom, kValues };

// The kind of a file of `size` bytes that begins with `head` (its first few
// bytes, or all of them).
LeagueSourceKind KindOfLeagueSource(std::span<const std::uint8_t> head, std::uint64_t size);

// The most of B that is read before its kind is known: the largest of them, a patch.
std::uint64_t LeagueSourceLimit();

// What the limit of a patch file is, as `apply` and `diff` say it: "a patch
// file is at most 65 MiB".
std::string PatchFileRule();

// How messages name B and A ("standard input", the paths as given).
struct LeagueSourceNames {
  std::string b;
  std::string a;
};

// A patch applied to A. Error: the patch's refusal or the loader's, naming B.
Result<LoadedRom> LeagueOfPatch(std::span<const std::uint8_t> patch, const LoadedRom& a,
                                const LeagueSourceNames& names);

// A values file's import built onto A. Error: the import's refusal (a file
// that is no values file at all is named as no file of any of the three
// kinds), the writer's or the loader's, naming B.
Result<LoadedRom> LeagueOfValues(const ImportResult& imported, const LoadedRom& a,
                                 const PictureSource& pictures, const LeagueSourceNames& names);

// The league of B's bytes, whatever kind they are, each within its kind's
// limit: a values file longer than kValuesFileLimit is refused as `build`
// refuses it. Relative picture paths of a values file are taken from
// `folder`, each through `check`.
Result<LoadedRom> LeagueOfBytes(std::span<const std::uint8_t> bytes, const LoadedRom& a,
                                const LeagueSourceNames& names, const std::filesystem::path& folder,
                                const ImportPictureCheck& check, const PictureSource& pictures);

}  // namespace rinkedit::cli
