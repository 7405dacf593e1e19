// Loads small edits of two ROM images built once: the sample as the game ships
// its layout, and the sample as the writer leaves it with logos overflowed into
// the FreeArea and a logo size record. Checks that the loader never crashes,
// hangs, leaks or reads outside the image, and that a refusal always says why.
//
// One input in kSaveShare, picked by a hash of the whole input so that a corpus
// of saving inputs does not make every run a save, is also saved (into the
// edited image itself, which is put back afterwards) and loaded again: a save
// that is not refused must give a ROM that loads, with the model that was
// saved, as the writer changes it (names blank-trimmed, comments cut to 29
// characters and a NUL, colours as the ramp encoder writes them, rosters ended
// at the first unnamed player).
//
// The input is a base byte (bit 0 picks the image), then a list of edits, each:
// a kind byte, a 24-bit position, a length byte, then up to 32 data bytes. Most
// kinds aim at what the loader follows: the team records and tables, the team
// data they point into, the picture headers, a record's addresses and the end
// of the image; two move a team's data or logo into the FreeArea and point its
// record there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "data/slot_table.h"
#include "fuzz/fuzz_support.h"
#include "rom/colour.h"
#include "rom/in_place_fields.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "rom/written_gradients.h"
#include "sample/sample_rom.h"

namespace {

using namespace rinkedit;

// One input in so many is saved and loaded again.
constexpr std::uint32_t kSaveShare = 32;

// How far a moved field's data reaches: a whole kit, or a roster's first players.
constexpr std::size_t kMovedBytes = 256;

struct Base {
  RomImage pristine;
  RomImage image;  // edited for one input, then put back
  EditorModel model;
  std::size_t team_data_start = layout::kRomSize;
  std::size_t team_data_end = 0;

  explicit Base(RomImage rom) : pristine(rom), image(std::move(rom)) {
    ParsedLeague parsed;
    if (!ParseImage(image, parsed)) std::abort();
    model = parsed.model;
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

RomImage SampleImage() {
  return RomImage::FromBytes(MakeSampleRom()).value();
}

// The sample saved with logos that no longer fit the LogoArea.
RomImage OverflowedImage() {
  const LoadedRom sample = ParseRom(MakeSampleRom()).value();
  EditorModel model = sample.model;
  MemoryPictureSource pictures;
  std::vector<std::uint8_t> logo(9'001, 0x5A);
  std::copy_n("BPEG\0\4\0\3", 8, logo.begin());
  logo[layout::kBpegQuantiserOffset] = 30;
  pictures.Add("wide.bpg", logo);
  model.slot_file(layout::LogoSlotOfTeam(9)) = "wide.bpg";
  return BuildRom(sample.image, model, pictures).value().image;
}

Base& TheBase(int which) {
  static Base sample(SampleImage());
  static Base overflowed(OverflowedImage());
  return which == 0 ? sample : overflowed;
}

struct Edit {
  std::size_t offset, length;
};

class Editor {
 public:
  explicit Editor(Base& base) : base_(base) {}
  ~Editor() {
    // Put the image back for the next input.
    const auto pristine = base_.pristine.bytes();
    for (const Edit& edit : edits_) {
      base_.image.Write(edit.offset, pristine.subspan(edit.offset, edit.length));
    }
  }
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Bytes that something else writes, to be put back as well.
  void Touch(std::size_t offset, std::size_t length) {
    if (offset < layout::kRomSize) {
      edits_.push_back({offset, std::min(length, layout::kRomSize - offset)});
    }
  }

  void Put(std::size_t offset, std::span<const std::uint8_t> bytes) {
    if (offset >= layout::kRomSize) return;
    const std::size_t length = std::min(bytes.size(), layout::kRomSize - offset);
    base_.image.Write(offset, bytes.first(length));
    edits_.push_back({offset, length});
  }
  void PutAddress(std::size_t offset, std::size_t target) {
    const std::uint32_t address = layout::AddressOf(target);
    const std::uint8_t bytes[] = {
        static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
        static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
    Put(offset, bytes);
  }
  // Copies what lies at `from` to `to` and makes `pointer` point there.
  void Move(std::size_t pointer, std::size_t from, std::size_t length, std::size_t to) {
    const std::size_t fitting = std::min({length, layout::kRomSize - from, layout::kRomSize - to});
    const std::vector<std::uint8_t> bytes(base_.image.bytes().begin() + from,
                                          base_.image.bytes().begin() + from + fitting);
    Put(to, bytes);
    PutAddress(pointer, to);
  }

  void Apply(std::uint8_t kind, std::uint32_t position, std::span<const std::uint8_t> data) {
    const auto within = [position](std::size_t start, std::size_t end) {
      return start + position % (end - start);
    };
    const int team = static_cast<int>(position % layout::kTeamCount) + 1;
    const std::size_t into_free_area =
        within(layout::kFreeAreaStart, layout::kFreeAreaEnd - kMovedBytes);
    switch (kind % 10) {
      case 0:
      case 1:
        return Put(within(layout::kTeamRecords, layout::kPlayerListTable + layout::kTeamCount * 4),
                   data);
      case 2:
      case 3:
        return Put(within(base_.team_data_start, base_.team_data_end), data);
      case 4: {
        const int slot = static_cast<int>(position % layout::kSlotCount) + 1;
        const std::size_t start =
            layout::IsLogoSlot(slot)
                ? base_.model.team(slot - layout::kFirstLogoSlot + 1).logo.offset
                : Slot(slot).start;
        return Put(start + (position >> 8) % layout::kBpegHeaderSize, data);
      }
      case 5: {
        const int field = static_cast<int>((position >> 8) % layout::kTeamPointerCount) + 1;
        return Put(layout::TeamRecordField(team, field), data);
      }
      case 6:
        return Put(position % layout::kRomSize, data);
      case 7:
        return Put(within(layout::kRomSize - 4096, layout::kRomSize), data);
      case 8: {
        // Team data moved into the FreeArea; field 0 moves the whole record.
        const int field = static_cast<int>((position >> 5) % (layout::kTeamPointerCount + 1));
        if (field == 0) {
          return Move(layout::kTeamTable + static_cast<std::size_t>(team - 1) * 4,
                      layout::TeamRecordOffset(team), layout::kTeamRecordSize, into_free_area);
        }
        return Move(layout::TeamRecordField(team, field), base_.model.team(team).pointer(field),
                    kMovedBytes, into_free_area);
      }
      default: {
        // A logo moved into the FreeArea, its size unrecorded: as much of what
        // follows its start as the data byte says, in units of 256 bytes.
        const LogoPlace logo = base_.model.team(team).logo;
        const std::size_t length = std::size_t{data.empty() ? 1u : data[0] + 1u} * 256;
        const std::size_t to = within(layout::kFreeAreaStart, layout::kFreeAreaEnd - length);
        return Move(layout::TeamRecordField(team, layout::kFieldLogo), logo.offset,
                    std::min(length, logo.size), to);
      }
    }
  }

 private:
  Base& base_;
  std::vector<Edit> edits_;
};

// The model a ROM the writer wrote from `saved` loads with.
EditorModel AsReloaded(EditorModel saved) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = saved.team(t);
    const std::size_t last = team.name.find_last_not_of(' ');
    team.name.erase(last == std::string::npos ? 0 : last + 1);
    team.name.erase(0, team.name.find_first_not_of(' '));
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      std::string& comment = team.comment(c);
      if (EndsInItsField(comment)) {
        comment.resize(layout::kCommentFieldSize);
      } else {
        comment.resize(layout::kCommentTextLength, ' ');
        comment.push_back('\0');
      }
    }
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      for (int s = 1; s <= layout::kSectionCount; ++s) {
        Rgb& start = team.colour(kit, s);
        Rgb& end = team.colour(kit, s + layout::kSectionCount);
        const GradientWords words = WrittenSection(team, kit, s);
        start = ColourWordToRgb(words.front());
        end = ColourWordToRgb(words.back());
        team.loaded_words(kit, s) = words;
      }
    }
    bool ended = false;
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      ended = ended || team.player(p).name.empty();
      if (ended) team.player(p) = Player();
    }
  }
  return saved;
}

// Saves into the base image itself, which the editor then puts back.
void SaveAndReload(RomImage& image, const EditorModel& loaded, Editor& editor) {
  const CoreResult<SavePlan> plan = PlanSave(image, loaded, MemoryPictureSource());
  if (!plan) {
    if (Describe(plan.error()).empty()) fuzz::Fail("a save was refused without a reason");
    return;
  }
  editor.Touch(layout::kTeamNameArea, layout::kTeamCount * layout::kTeamNameStride);
  editor.Touch(layout::kTeamRecords,
               layout::kPlayerListTable + layout::kTeamCount * 4 - layout::kTeamRecords);
  editor.Touch(layout::kLogoAreaStart, layout::kLogoAreaEnd - layout::kLogoAreaStart);
  editor.Touch(layout::kFreeAreaStart, layout::kFreeAreaEnd - layout::kFreeAreaStart);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (const int field : kInPlaceFields) {
      editor.Touch(loaded.team(t).pointer(field), InPlaceLength(field));
    }
  }
  EditorModel saved = loaded;
  if (CoreStatus applied = ApplySave(*plan, image, saved); !applied) {
    fuzz::Fail("a planned save failed:", Describe(applied.error()));
  }
  ParsedLeague again;
  if (CoreStatus loaded = ParseImage(image, again); !loaded) {
    fuzz::Fail("a ROM the writer wrote does not load:", Describe(loaded.error()));
  }
  const EditorModel expected = AsReloaded(std::move(saved));
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (!(again.model.team(t) == expected.team(t))) {
      fuzz::Fail("a ROM the writer wrote loads another model, team", std::to_string(t));
    }
  }
  if (!(again.model == expected)) fuzz::Fail("a ROM the writer wrote loads other image slots");
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

void WriteSeed(const std::filesystem::path& path, const std::vector<std::uint8_t>& input) {
  fuzz::WriteSeed(path, std::string(input.begin(), input.end()));
}

// Seeds an empty corpus folder: a few inputs that each reach one refusal or warning.
void WriteSeeds(const std::filesystem::path& corpus) {
  // Team 4's roster (field 7) pointed 20 bytes before the end of the image.
  WriteSeed(corpus / "roster_at_end", {0, 5, 3, 6, 0, 3, 0x00, 0xBF, 0xFF, 0xEC});
  // Quantiser 31 in slot 7's header.
  WriteSeed(corpus / "quantiser", {0, 4, 6, 96, 0, 0, 31});
  // Team 5's TeamTable entry below the cartridge base.
  WriteSeed(corpus / "team_table", {0, 0, 0xF0, 0x04, 0, 3, 0x00, 0x7F, 0xFF, 0xFC});
  // Team 2's skills (field 8) moved into the FreeArea.
  WriteSeed(corpus / "skills_in_free_area", {0, 8, 0x00, 0x01, 0x19, 0});
  // Team 1's logo moved into the FreeArea without its size.
  WriteSeed(corpus / "logo_in_free_area", {0, 9, 0x10, 0x00, 0x18, 0, 5});
  // The overflowed image with its size record broken.
  WriteSeed(corpus / "record_broken", {1, 7, 0, 0x0F, 0xFF, 0, 0x00});
  WriteSeed(corpus / "nothing", {0});
  WriteSeed(corpus / "overflowed", {1});
}

}  // namespace

// Every run builds and drops a model of a few hundred texts. A quarantine of a
// few runs' worth still catches a use after free within a run, and spares the
// allocator fresh pages on every run, which otherwise costs a third of the time.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=4";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool save = Hash(data, size) % kSaveShare == 0;
  Base& base = TheBase(data[0] & 1);
  Editor editor(base);
  ++data;
  --size;
  while (size >= 5) {
    const std::uint32_t position = (std::uint32_t{data[1]} << 16) | (data[2] << 8) | data[3];
    const std::size_t length = std::min<std::size_t>((data[4] & 31) + 1, size - 5);
    editor.Apply(data[0], position, std::span(data + 5, length));
    data += 5 + length;
    size -= 5 + length;
  }

  ParsedLeague loaded;
  if (CoreStatus status = ParseImage(base.image, loaded); !status) {
    if (Describe(status.error()).empty()) fuzz::Fail("a ROM was refused without a reason");
    return 0;
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = loaded.model.team(t);
    if (team.player_count != layout::kPlayersPerTeam) fuzz::Fail("player count");
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      if (team.comment(c).size() != layout::kCommentFieldSize) fuzz::Fail("comment length");
    }
  }
  if (save) SaveAndReload(base.image, loaded.model, editor);
  return 0;
}
