// Applies mutated BPS and IPS patches to the sample ROM. Checks that applying
// never crashes, hangs or reads or writes outside the patch, the ROM or the
// result, and that a refusal always says why.
//
// The input's first byte chooses how the rest is used: even, as it is; odd, as
// a BPS patch whose source CRC32 and own CRC32 are first set to match, so that
// mutations get past the checksums to the commands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "patch/bps.h"
#include "patch/bps_format.h"
#include "patch/checksums.h"
#include "patch/ips.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "sample/sample_rom.h"

namespace {

using namespace rinkedit;

struct Sample {
  std::vector<std::uint8_t> rom = MakeSampleRom();
  std::uint32_t crc32 = Crc32(rom);
};

const Sample& TheSample() {
  static const Sample sample;
  return sample;
}

void SetLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void WriteSeed(const std::filesystem::path& path, std::uint8_t mode,
               const std::vector<std::uint8_t>& patch) {
  std::string input(1, static_cast<char>(mode));
  input.append(patch.begin(), patch.end());
  fuzz::WriteSeed(path, input);
}

std::vector<std::uint8_t> Saved(const LoadedRom& loaded) {
  const RomImage image = BuildRom(loaded.image, loaded.model, MemoryPictureSource()).value().image;
  return {image.bytes().begin(), image.bytes().end()};
}

// A BPS patch of the sample that declares a result of `size` bytes and makes
// it from one new byte repeated: 32 bytes asking for up to 64 MiB and more.
std::vector<std::uint8_t> DeclaringBps(std::uint64_t size) {
  using namespace bps;
  std::vector<std::uint8_t> patch(std::begin(kMagic), std::end(kMagic));
  AppendNumber(patch, TheSample().rom.size());
  AppendNumber(patch, size);
  AppendNumber(patch, 0);
  AppendNumber(patch, CommandWord(kTargetRead, 1));
  patch.push_back('z');
  AppendNumber(patch, CommandWord(kTargetCopy, size - 1));
  AppendNumber(patch, 0);
  AppendLe32(patch, TheSample().crc32);
  AppendLe32(patch, 0);
  AppendLe32(patch, Crc32(patch));
  return patch;
}

// An IPS patch whose one run record ends at the largest offset it can reach.
std::vector<std::uint8_t> FarIps() {
  return {'P', 'A', 'T', 'C', 'H', 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 'z', 'E', 'O', 'F'};
}

// Seeds an empty corpus folder with real patches of the sample (to its
// unedited save, and to a save with a renamed team and a player added), and
// with patches that declare results at and past the size limits.
void WriteSeeds(const std::filesystem::path& corpus) {
  const std::vector<std::uint8_t>& rom = TheSample().rom;
  LoadedRom loaded = ParseRom(rom).value();
  const std::vector<std::uint8_t> unedited = Saved(loaded);
  loaded.model.team(6).name = "ZEBRAHAVEN";
  loaded.model.team(3).player(1).name = "A. NEWCOMER";
  const std::vector<std::uint8_t> renamed = Saved(loaded);
  WriteSeed(corpus / "bps_unedited", 1, CreateBps(rom, unedited).value());
  WriteSeed(corpus / "bps_renamed", 0, CreateBps(rom, renamed).value());
  WriteSeed(corpus / "ips_unedited", 0, CreateIps(rom, unedited).value());
  WriteSeed(corpus / "ips_renamed", 0, CreateIps(rom, renamed).value());
  for (const std::int64_t off_the_limit : {-1, 0, 1}) {
    WriteSeed(corpus / ("bps_declares_limit_" + std::to_string(off_the_limit + 1)), 1,
              DeclaringBps(kBpsMaxFileSize + off_the_limit));
  }
  WriteSeed(corpus / "ips_far", 0, FarIps());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::uint8_t> patch(data + 1, data + size);
  const std::vector<std::uint8_t>& rom = TheSample().rom;
  if (data[0] & 1) {
    if (patch.size() < 16) return 0;
    SetLe32(patch, patch.size() - 12, TheSample().crc32);
    SetLe32(patch, patch.size() - 4, Crc32(std::span(patch).first(patch.size() - 4)));
  }
  const bool bps = patch.size() >= 4 && patch[0] == 'B';
  const PatchResult<std::vector<std::uint8_t>> applied =
      bps ? ApplyBps(patch, rom) : ApplyIps(patch, rom);
  if (!applied.ok() && Describe(applied.error()).empty()) fuzz::Fail("a patch refused unworded");
  if (applied.ok() && bps && Crc32(*applied) != ReadBpsHeader(patch).value().target_crc32) {
    fuzz::Fail("an applied BPS patch gives a result of another CRC32");
  }
  return 0;
}
