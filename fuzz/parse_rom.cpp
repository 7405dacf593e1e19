// Parses the sample ROM with arbitrary byte patches applied. Checks that the
// loader never crashes, hangs, leaks or reads outside the image, and that a
// refusal always says why. A ROM that loads is also written (BuildRom) and
// what was written is loaded again, under the same checks.
//
// The input is a list of patches, each: a kind byte, a 24-bit position, a
// length byte, then up to 32 data bytes. Most kinds aim at the bytes the loader
// follows: the team records and tables, the team data they point into, the
// picture headers, a record's addresses and the end of the image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/slot_table.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "rom/sample_rom.h"

namespace {

using namespace rinkedit;

struct Sample {
  std::vector<std::uint8_t> bytes = MakeSampleRom();
  std::size_t team_data_start = layout::kRomSize;
  std::size_t team_data_end = 0;

  Sample() {
    const EditorModel model = ParseRom(bytes).value().model;
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      const Team& team = model.team(t);
      for (int f : {2, 3, 4, 7, 8, 9}) {
        team_data_start = std::min(team_data_start, team.pointer(f));
        team_data_end = std::max(team_data_end, team.pointer(f) + 1);
      }
      team_data_end =
          std::max(team_data_end, team.pointer(layout::kFieldComments) +
                                      layout::kCommentCount * layout::kCommentFieldSize);
    }
  }
};

const Sample& TheSample() {
  static const Sample sample;
  return sample;
}

// Where a patch of `kind` at `position` begins.
std::size_t PatchOffset(std::uint8_t kind, std::uint32_t position) {
  const Sample& sample = TheSample();
  const auto within = [position](std::size_t start, std::size_t end) {
    return start + position % (end - start);
  };
  switch (kind % 8) {
    case 0:
    case 1:
      return within(layout::kTeamRecords, layout::kPlayerListTable + layout::kTeamCount * 4);
    case 2:
    case 3:
      return within(sample.team_data_start, sample.team_data_end);
    case 4: {
      const SlotEntry& slot = Slot(static_cast<int>(position % layout::kSlotCount) + 1);
      return slot.start + (position >> 8) % layout::kBpegHeaderSize;
    }
    case 5: {
      const int team = static_cast<int>(position % layout::kTeamCount) + 1;
      const int field = static_cast<int>((position >> 8) % layout::kTeamPointerCount) + 1;
      return layout::TeamRecordField(team, field);
    }
    case 6:
      return position % layout::kRomSize;
    default:
      return within(layout::kRomSize - 4096, layout::kRomSize);
  }
}

void WriteSeed(const std::filesystem::path& path, std::vector<std::uint8_t> patch) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(patch.data()),
             static_cast<std::streamsize>(patch.size()));
}

// Seeds an empty corpus folder: a few patches that each reach one refusal.
void WriteSeeds(const std::filesystem::path& corpus) {
  std::error_code ec;
  if (!std::filesystem::is_directory(corpus, ec) || !std::filesystem::is_empty(corpus, ec)) return;
  // Team 4's roster (field 7) pointed 20 bytes before the end of the image.
  WriteSeed(corpus / "roster_at_end", {5, 3, 6, 0, 3, 0x00, 0xBF, 0xFF, 0xEC});
  // Quantiser 31 in slot 7's header.
  WriteSeed(corpus / "quantiser", {4, 6, 96, 0, 0, 31});
  // Team 5's TeamTable entry below the cartridge base.
  WriteSeed(corpus / "team_table", {0, 0xF0, 0x04, 0, 3, 0x00, 0x7F, 0xFF, 0xFC});
  WriteSeed(corpus / "nothing", {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    if ((*argv)[i][0] != '-') WriteSeeds((*argv)[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::uint8_t> rom = TheSample().bytes;
  struct Patched {
    std::size_t offset, length;
  };
  std::vector<Patched> patched;
  while (size >= 5) {
    const std::uint8_t kind = data[0];
    const std::uint32_t position = (std::uint32_t{data[1]} << 16) | (data[2] << 8) | data[3];
    const std::size_t length = std::min<std::size_t>((data[4] & 31) + 1, size - 5);
    const std::size_t offset = PatchOffset(kind, position);
    const std::size_t fitting = std::min(length, rom.size() - offset);
    std::copy_n(data + 5, fitting, rom.begin() + static_cast<std::ptrdiff_t>(offset));
    patched.push_back({offset, fitting});
    data += 5 + length;
    size -= 5 + length;
  }

  const Result<LoadedRom> loaded = ParseRom(rom);
  if (!loaded.ok() && loaded.error().message.empty()) std::abort();
  if (loaded.ok()) {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      const Team& team = loaded->model.team(t);
      if (team.player_count != layout::kPlayersPerTeam) std::abort();
      for (int c = 1; c <= layout::kCommentCount; ++c) {
        if (team.comment(c).size() != layout::kCommentFieldSize) std::abort();
      }
    }
    const Result<BuiltRom> built = BuildRom(loaded->image, loaded->model, MemoryPictureSource());
    if (!built.ok() && built.error().message.empty()) std::abort();
    if (built.ok()) {
      // Patched fields may overlap (comments over a logo, say), so a refusal is
      // allowed here; a fault is not.
      const Result<LoadedRom> again = ParseRom(built->image.bytes());
      if (!again.ok() && again.error().message.empty()) std::abort();
    }
  }

  // Put the sample back for the next input.
  const std::vector<std::uint8_t>& pristine = TheSample().bytes;
  for (const Patched& p : patched) {
    std::copy_n(pristine.begin() + static_cast<std::ptrdiff_t>(p.offset), p.length,
                rom.begin() + static_cast<std::ptrdiff_t>(p.offset));
  }
  return 0;
}
