// Reads arbitrary bytes as `diff`'s B against the sample ROM as A: a patch, a
// ROM or a values file by what the bytes are (cli/league_source.h), then
// compares the two leagues. Checks that telling the kind, reading, applying,
// importing, building, loading and comparing never crash, hang or read out of
// bounds, that a refusal always says why, and that every change found is
// worded.
//
// The input's first byte chooses how the rest is made into B, so that each
// kind is reached past its first checks:
//   0: as it is;
//   1: a BPS patch whose source CRC32 and own CRC32 are set to match A;
//   2: a values file: the header line, then the rest;
//   3: a ROM: A with the rest written over it at the offset its first three
//      bytes give.
// The whole of it (a league of 4 MiB built or loaded, and compared byte by
// byte) runs for one input in kWholeShare, picked by a hash of the input, so
// that the target keeps its pace; every other input is told apart and read as
// far as each kind's first step: the patch applied, the values file imported.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/league_source.h"
#include "fuzz/fuzz_support.h"
#include "patch/bps.h"
#include "patch/checksums.h"
#include "patch/patch.h"
#include "rom/league_diff.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "sample/sample_rom.h"
#include "values/values_format.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit;

// One input in so many is read and compared whole.
constexpr std::uint32_t kWholeShare = 64;

struct Sample {
  LoadedRom a = ParseRom(MakeSampleRom()).value();
  std::uint32_t crc32 = Crc32(a.image.bytes());
};

const Sample& TheSample() {
  static const Sample sample;
  return sample;
}

void SetLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// B as the mode byte makes it, in `b`; false when the rest is too short for it.
// A ROM is edited in `rom`, a copy of A kept for every input, and put back by
// the caller: no 4 MiB allocation for each input.
bool MakeB(std::uint8_t mode, const std::uint8_t* data, std::size_t size,
           std::vector<std::uint8_t>& b, std::vector<std::uint8_t>& rom, std::size_t& edited_at,
           std::size_t& edited_length) {
  switch (mode % 4) {
    case 0:
      b.assign(data, data + size);
      return true;
    case 1:
      if (size < 16) return false;
      b.assign(data, data + size);
      SetLe32(b, b.size() - 12, TheSample().crc32);
      SetLe32(b, b.size() - 4, Crc32(std::span(b).first(b.size() - 4)));
      return true;
    case 2:
      b.assign(values_format::kHeaderLine.begin(), values_format::kHeaderLine.end());
      b.push_back('\n');
      b.insert(b.end(), data, data + size);
      return true;
    default:
      if (size < 3) return false;
      edited_at = ((data[0] << 16) | (data[1] << 8) | data[2]) * std::size_t{4} % rom.size();
      edited_length = std::min(size - 3, rom.size() - edited_at);
      std::copy_n(data + 3, edited_length, rom.begin() + static_cast<std::ptrdiff_t>(edited_at));
      return true;
  }
}

// Each kind's first step, as LeagueOfBytes takes it: the patch applied, the
// values file imported. Their refusals must say why.
void ReadFirstStep(std::span<const std::uint8_t> b) {
  const LoadedRom& a = TheSample().a;
  switch (cli::KindOfLeagueSource(b, b.size())) {
    case cli::LeagueSourceKind::kPatch: {
      const PatchResult<std::vector<std::uint8_t>> patched = ApplyPatch(b, a.image.bytes());
      if (!patched && Describe(patched.error()).empty()) fuzz::Fail("a patch refused unworded");
      return;
    }
    case cli::LeagueSourceKind::kRom:
      return;  // its first step is the whole load
    case cli::LeagueSourceKind::kValues: {
      if (b.size() > kValuesFileLimit) return;
      const std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
      const ImportResult imported =
          ImportValues(text, a.model, "/values", fuzz::CheckPictureWithoutFiles);
      if (!imported && Describe(imported.error()).empty()) fuzz::Fail("values refused unworded");
      return;
    }
  }
}

void WriteSeed(const std::filesystem::path& path, std::uint8_t mode,
               std::span<const std::uint8_t> rest) {
  std::string input(1, static_cast<char>(mode));
  input.append(rest.begin(), rest.end());
  fuzz::WriteSeed(path, input);
}

// A patch and a values file of the sample with a team renamed and a player
// moved, a ROM edit in team 1's record, and bytes that are none of them.
void WriteSeeds(const std::filesystem::path& corpus) {
  const LoadedRom& a = TheSample().a;
  EditorModel model = a.model;
  model.team(3).name = "PEERCHECK";
  std::swap(model.team(1).player(2), model.team(5).player(1));
  const RomImage edited = BuildRom(a.image, model, MemoryPictureSource()).value().image;
  const std::vector<std::uint8_t> patch = CreateBps(a.image.bytes(), edited.bytes()).value();
  WriteSeed(corpus / "bps", 1, patch);
  WriteSeed(corpus / "bps_as_is", 0, patch);
  std::string values = ExportValues(model);
  values.erase(0, values.find('\n') + 1);  // mode 2 writes the header line
  WriteSeed(corpus / "values", 2,
            std::span(reinterpret_cast<const std::uint8_t*>(values.data()), values.size()));
  const std::uint8_t record_edit[] = {0x06, 0xFC, 0xB1, 0x00, 0x80, 0x00, 0x10};
  WriteSeed(corpus / "rom", 3, record_edit);
  const std::uint8_t nothing[] = {'h', 'e', 'l', 'l', 'o'};
  WriteSeed(corpus / "neither", 0, nothing);
}

}  // namespace

// Every run builds and drops models of a few hundred texts and images of
// 4 MiB: a small quarantine still catches a use after free within a run.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds, 1 + kValuesFileLimit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const LoadedRom& a = TheSample().a;
  static std::vector<std::uint8_t> rom(a.image.bytes().begin(), a.image.bytes().end());
  static std::vector<std::uint8_t> made;
  std::size_t edited_at = 0, edited_length = 0;
  if (!MakeB(data[0], data + 1, size - 1, made, rom, edited_at, edited_length)) return 0;
  const std::span<const std::uint8_t> b = data[0] % 4 == 3 ? std::span(rom) : std::span(made);
  if (Hash(data, size) % kWholeShare != 0) {
    ReadFirstStep(b);
  } else {
    const Result<LoadedRom> league = cli::LeagueOfBytes(
        b, a, {"B", "A"}, "/values", fuzz::CheckPictureWithoutFiles, MemoryPictureSource());
    if (!league) {
      if (league.error().message.empty()) fuzz::Fail("B was refused without a reason");
    } else {
      const LeagueDiff diff = DiffRoms(a.image, a.model, league->image, league->model);
      for (const LeagueChange& change : diff.changes) {
        if (DescribeChange(change).empty()) fuzz::Fail("a change without words");
      }
      if (diff.other_bytes != 0 && DescribeOtherBytes(diff).empty()) {
        fuzz::Fail("other bytes without words");
      }
    }
  }
  // A back as it was for the next input.
  const auto pristine = a.image.bytes().subspan(edited_at, edited_length);
  std::copy(pristine.begin(), pristine.end(), rom.begin() + static_cast<std::ptrdiff_t>(edited_at));
  return 0;
}
