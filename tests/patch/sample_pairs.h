// Pairs of files for the patch tests: the sample ROM against what the writer
// makes of it, and a few plain byte files that move, grow and shrink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/rom/writer_fixture.h"

namespace rinkedit::testing {

struct FilePair {
  std::string name;
  std::vector<std::uint8_t> original;
  std::vector<std::uint8_t> modified;
};

inline std::vector<std::uint8_t> Bytes(const RomImage& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

// The sample saved with an edit of every kind the writer makes: a renamed team,
// an empty franchise name, a skill, colours, a comment, a roster with a player
// renamed and one cut short, logos that grow (one of odd length), shrink and
// push the last teams' logos into the FreeArea, and a picture for slot 5.
inline std::vector<std::uint8_t> EditedSave() {
  EditorModel model = Sample().model;
  MemoryPictureSource pictures;
  const std::pair<int, std::vector<std::uint8_t>> chosen[] = {
      {layout::LogoSlotOfTeam(3), Picture(Slot(17).size() + 201, 0x31)},
      {layout::LogoSlotOfTeam(12), Picture(700, 0x32)},
      {layout::LogoSlotOfTeam(20), Picture(13'000, 0x33)},
      {5, Picture(5'000, 0x34)},
  };
  for (const auto& [slot, bytes] : chosen) {
    const std::string name = "slot" + std::to_string(slot);
    pictures.Add(name, bytes);
    model.slot_file(slot) = name;
  }
  model.team(2).name = "RENAMED";
  model.team(2).franchise = "";
  model.team(4).skill(3) = 40;
  model.team(6).comment(2) = "NEW COMMENT";
  model.team(8).player(3).name = "Z. NEWCOMER";
  model.team(8).player(3).stat(1) = 97;
  model.team(9).player(4).name = "";
  for (int e = 1; e <= layout::kEndpointCount; ++e) {
    model.team(2).colour(kAwayKit, e) =
        MakeRgb(static_cast<std::uint8_t>(37 * e), static_cast<std::uint8_t>(255 - 29 * e),
                static_cast<std::uint8_t>(3 + 61 * e));
  }
  return Bytes(MustBuild(Sample().image, model, pictures).image);
}

inline std::vector<std::uint8_t> RenamedSave() {
  EditorModel model = Sample().model;
  model.team(6).name = "ZEBRAHAVEN";
  return Bytes(MustBuild(Sample().image, model).image);
}

// Bytes that look like data rather than noise: words that repeat now and then.
inline std::vector<std::uint8_t> Varied(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1'103'515'245u + 12'345u;
    bytes[i] = static_cast<std::uint8_t>((seed >> 16) % ((i / 64) % 2 ? 7 : 251));
  }
  return bytes;
}

// Every pair, each with a name for the failure messages. The sample's pairs are
// built once.
inline const std::vector<FilePair>& SamplePairs() {
  static const std::vector<FilePair> pairs = [] {
    const std::vector<std::uint8_t> sample = Bytes(Sample().image);
    const std::vector<std::uint8_t> data = Varied(20'000, 7);
    std::vector<std::uint8_t> shifted(data.begin() + 3, data.end());
    shifted.insert(shifted.begin() + 5'000, data.begin(), data.begin() + 700);
    std::vector<std::uint8_t> grown = data;
    grown.insert(grown.end(), 3'000, 0xEE);
    grown[0] ^= 1;
    return std::vector<FilePair>{
        {"unedited save", sample, Bytes(MustBuild(Sample().image, Sample().model).image)},
        {"edited save", sample, EditedSave()},
        {"edited save, backwards", EditedSave(), sample},
        {"renamed team", sample, RenamedSave()},
        {"identical", data, data},
        {"shifted and repeated", data, shifted},
        {"grown", data, grown},
        {"shrunk", grown, data},
        {"from nothing", {}, data},
        {"to nothing", data, {}},
    };
  }();
  return pairs;
}

}  // namespace rinkedit::testing
