#include "rom/rom_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/layout.h"
#include "base/output_file.h"
#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/logo_record.h"
#include "rom/ramp_encoder.h"

namespace rinkedit {
namespace {

using layout::kTeamCount;

std::string SlotName(int slot) {
  return "slot " + std::to_string(slot) + " (" + std::string(Slot(slot).label) + ")";
}

std::string TeamName(const EditorModel& model, int t) {
  return "team " + std::to_string(t) + " (" + model.team(t).name + ")";
}

std::string NBytes(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// The players written for a team: up to the first one without a name, at most 32.
int WrittenPlayers(const Team& team) {
  int count = 0;
  while (count < layout::kPlayersPerTeam && !team.player(count + 1).name.empty()) ++count;
  return count;
}

// Franchise names (each with its NUL) and rosters (each with its 0xFF), all teams.
std::size_t FranchiseAndRosterBytes(const EditorModel& model) {
  std::size_t total = 0;
  for (int t = 1; t <= kTeamCount; ++t) {
    const Team& team = model.team(t);
    total += team.franchise.size() + 1;
    for (int p = 1; p <= WrittenPlayers(team); ++p) {
      total += layout::kStatCount + team.player(p).name.size() + 1;
    }
    total += 1;
  }
  return total;
}

// Where an unchanged logo is gathered from: its place in the model, or, for a
// model that has none, the slot as the game ships it.
LogoPlace UnchangedLogoPlace(const Team& team, int t) {
  if (team.logo.size != 0) return team.logo;
  const SlotEntry& slot = Slot(layout::LogoSlotOfTeam(t));
  return {slot.start, slot.size()};
}

// The logos in team order from the LogoArea's start; the first that would end
// past it, and every one after it, back to back from the relocation offset.
struct LogoPacking {
  LogoSizes offsets{};
  std::size_t relocation = 0;  // the first even offset at or after the free cursor
  int first_moved = 0;         // team of the first logo moved to the FreeArea; 0 for none
  std::size_t logo_area_end = layout::kLogoAreaStart;
  std::size_t free_end = 0;  // end of everything the save puts into the FreeArea
};

LogoPacking PackLogos(const LogoSizes& sizes, std::size_t free_cursor) {
  LogoPacking packing;
  packing.relocation = (free_cursor + 1) & ~std::size_t{1};
  std::size_t position = layout::kLogoAreaStart;
  for (int t = 1; t <= kTeamCount; ++t) {
    const std::size_t size = sizes[static_cast<std::size_t>(t - 1)];
    if (packing.first_moved == 0 && position + size > layout::kLogoAreaEnd) {
      packing.logo_area_end = position;
      position = packing.relocation;
      packing.first_moved = t;
    }
    packing.offsets[static_cast<std::size_t>(t - 1)] = position;
    position += size;
  }
  if (packing.first_moved == 0) {
    packing.logo_area_end = position;
    packing.free_end = free_cursor;
  } else {
    packing.free_end = position;
  }
  return packing;
}

constexpr std::size_t kFreeAreaCapacity = kLogoRecordOffset - layout::kFreeAreaStart;

SpaceUse SpaceOf(const LogoPacking& packing) {
  return {{packing.free_end - layout::kFreeAreaStart, kFreeAreaCapacity},
          {packing.logo_area_end - layout::kLogoAreaStart,
           layout::kLogoAreaEnd - layout::kLogoAreaStart}};
}

Status CheckFreeArea(const LogoPacking& packing, std::size_t free_cursor, const LogoSizes& sizes) {
  if (packing.free_end <= kLogoRecordOffset) return Status::Ok();
  std::string reason = "the FreeArea is " + NBytes(packing.free_end - kLogoRecordOffset) +
                       " over: franchise names and rosters take " +
                       NBytes(free_cursor - layout::kFreeAreaStart);
  if (packing.first_moved != 0) {
    std::size_t moved = 0;
    for (int t = packing.first_moved; t <= kTeamCount; ++t) {
      moved += sizes[static_cast<std::size_t>(t - 1)];
    }
    reason += ", the logos of teams " + std::to_string(packing.first_moved) + " to " +
              std::to_string(kTeamCount) + " that do not fit the LogoArea " + NBytes(moved);
    if (packing.relocation != free_cursor) reason += " and 1 byte to start them at an even offset";
  }
  return Error{reason + ", of " + NBytes(kFreeAreaCapacity) + " available"};
}

// Checks that every roster can be written so that the loader reads it back.
Status CheckRosters(const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    const Team& team = model.team(t);
    for (int p = 1; p <= WrittenPlayers(team); ++p) {
      const Player& player = team.player(p);
      const std::string who =
          TeamName(model, t) + ", player " + std::to_string(p) + " (" + player.name + ")";
      if (player.stat(1) == layout::kRosterEnd) {
        return Error{who + ": stat 1 is 255, the byte that ends a roster; at most 254 can be " +
                     "written"};
      }
      if (player.name.find('\0') != std::string::npos) {
        return Error{who + ": the name holds a NUL byte, which would end it early"};
      }
    }
  }
  return Status::Ok();
}

// Checks that the places the model says hold skills, colours and comments lie in the image.
Status CheckTeamPointers(const RomImage& image, const EditorModel& model) {
  struct Field {
    int field;
    std::size_t length;
    const char* what;
  };
  static constexpr Field kFields[] = {
      {layout::kFieldSkills, layout::kSkillCount, "skills"},
      {layout::kFieldHomeColours, layout::kKitBytes, "home colours"},
      {layout::kFieldAwayColours, layout::kKitBytes, "away colours"},
      {layout::kFieldComments, layout::kCommentCount * layout::kCommentFieldSize, "comments"},
  };
  for (int t = 1; t <= kTeamCount; ++t) {
    for (const Field& field : kFields) {
      const std::size_t offset = model.team(t).pointer(field.field);
      if (!image.Contains(offset, field.length)) {
        return Error{TeamName(model, t) + ": the " + field.what + " at " + std::to_string(offset) +
                     " (" + NBytes(field.length) + ") run past the end of the image"};
      }
    }
  }
  return Status::Ok();
}

// A chosen picture, read and checked: readable, at most `limit` bytes, a BPEG picture.
Result<PictureFile> ReadChosenPicture(const PictureSource& pictures, const std::string& path,
                                      std::size_t limit, const std::string& owner,
                                      const std::string& room) {
  Result<PictureFile> picture = pictures.Read(path, limit);
  if (!picture) return Error{owner + ": " + picture.error().message};
  if (picture->size > limit) {
    return Error{owner + ": " + path + " is " + NBytes(picture->size) + ", " +
                 NBytes(picture->size - limit) + " over " + room};
  }
  if (Status header = CheckBpegHeader(picture->bytes); !header) {
    return Error{owner + ": " + path + " " + header.error().message};
  }
  return picture;
}

// The chosen pictures of slots that are not logos, by slot, read and checked.
Result<std::vector<std::pair<int, std::vector<std::uint8_t>>>> ReadSlotPictures(
    const EditorModel& model, const PictureSource& pictures) {
  std::vector<std::pair<int, std::vector<std::uint8_t>>> chosen;
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    const std::string& path = model.slot_file(slot);
    if (layout::IsLogoSlot(slot) || path.empty()) continue;
    const std::size_t capacity = SlotCapacity(slot);
    Result<PictureFile> picture = ReadChosenPicture(
        pictures, path, capacity, SlotName(slot), "the " + NBytes(capacity) + " the slot can take");
    if (!picture) return picture.error();
    chosen.emplace_back(slot, std::move(picture->bytes));
  }
  return chosen;
}

// All 28 logos gathered before any is written: chosen pictures and unchanged logos.
struct GatheredLogos {
  std::vector<std::uint8_t> buffer;  // team 1 first, back to back
  LogoSizes sizes{};
};

Result<GatheredLogos> GatherLogos(const RomImage& image, const EditorModel& model,
                                  const PictureSource& pictures) {
  GatheredLogos logos;
  std::size_t total = 0;  // also counts pictures too long to be read into the buffer
  for (int t = 1; t <= kTeamCount; ++t) {
    const int slot = layout::LogoSlotOfTeam(t);
    const std::string owner = TeamName(model, t) + "'s logo, " + SlotName(slot);
    const std::size_t room = layout::kLogoBufferSize - std::min(total, layout::kLogoBufferSize);
    std::size_t size;
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      Result<PictureFile> picture = pictures.Read(path, room);
      if (!picture) return Error{owner + ": " + picture.error().message};
      size = picture->size;
      if (size <= room) {
        if (Status header = CheckBpegHeader(picture->bytes); !header) {
          return Error{owner + ": " + path + " " + header.error().message};
        }
        logos.buffer.insert(logos.buffer.end(), picture->bytes.begin(), picture->bytes.end());
      }
    } else {
      const LogoPlace place = UnchangedLogoPlace(model.team(t), t);
      const auto bytes = image.Read(place.offset, place.size);
      if (!bytes) {
        return Error{owner + ": the logo at " + std::to_string(place.offset) + " (" +
                     NBytes(place.size) + ") runs past the end of the image"};
      }
      size = place.size;
      if (size <= room) logos.buffer.insert(logos.buffer.end(), bytes->begin(), bytes->end());
    }
    logos.sizes[static_cast<std::size_t>(t - 1)] = size;
    total += size;
  }
  if (total > layout::kLogoBufferSize) {
    return Error{"the 28 team logos take " + NBytes(total) + ", " +
                 NBytes(total - layout::kLogoBufferSize) + " over the " +
                 NBytes(layout::kLogoBufferSize) + " of the logo buffer"};
  }
  return logos;
}

// Writes that the checks above have made safe; a failure here is a defect, but
// it still refuses the save rather than write a broken ROM.
class Writer {
 public:
  explicit Writer(RomImage& image) : image_(image) {}
  void Bytes(std::size_t offset, std::span<const std::uint8_t> data) {
    ok_ = image_.Write(offset, data) && ok_;
  }
  void Text(std::size_t offset, const std::string& text) {
    Bytes(offset, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  void Byte(std::size_t offset, std::uint8_t value) {
    ok_ = image_.WriteByte(offset, value) && ok_;
  }
  void Address(std::size_t offset, std::size_t target) {
    ok_ = image_.WriteAddress(offset, target) && ok_;
  }
  void Be16(std::size_t offset, std::uint16_t value) {
    ok_ = image_.WriteBe16(offset, value) && ok_;
  }
  bool ok() const { return ok_; }

 private:
  RomImage& image_;
  bool ok_ = true;
};

// Names at their fixed places, franchise names into the FreeArea, skills. Gives the free cursor.
std::size_t WriteNamesAndSkills(Writer& out, EditorModel& model) {
  std::size_t cursor = layout::kFreeAreaStart;
  for (int t = 1; t <= kTeamCount; ++t) {
    Team& team = model.team(t);
    team.name =
        (team.name + std::string(layout::kTeamNameLength, ' ')).substr(0, layout::kTeamNameLength);
    out.Text(layout::TeamNameOffset(t), team.name);
    out.Address(layout::TeamRecordField(t, layout::kFieldFranchise), cursor);
    team.pointer(layout::kFieldFranchise) = cursor;
    out.Text(cursor, team.franchise);
    out.Byte(cursor + team.franchise.size(), 0);
    cursor += team.franchise.size() + 1;
    for (int j = 1; j <= layout::kSkillCount; ++j) {
      out.Byte(team.pointer(layout::kFieldSkills) + static_cast<std::size_t>(j - 1), team.skill(j));
    }
  }
  return cursor;
}

void WriteColours(Writer& out, const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    const Team& team = model.team(t);
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      const std::size_t base = team.pointer(layout::kFieldHomeColours + kit);
      for (int s = 1; s <= layout::kSectionCount; ++s) {
        const GradientWords words =
            EncodeGradientSection(team.colour(kit, s), team.colour(kit, s + layout::kSectionCount));
        const std::size_t section = base + static_cast<std::size_t>(s - 1) * layout::kSectionBytes;
        for (std::size_t w = 0; w < words.size(); ++w) out.Be16(section + 2 * w, words[w]);
      }
    }
  }
}

std::size_t WriteRosters(Writer& out, EditorModel& model, std::size_t cursor) {
  for (int t = 1; t <= kTeamCount; ++t) {
    Team& team = model.team(t);
    out.Address(layout::TeamRecordField(t, layout::kFieldPlayerList), cursor);
    out.Address(layout::kPlayerListTable + static_cast<std::size_t>(t - 1) * 4, cursor);
    team.pointer(layout::kFieldPlayerList) = cursor;
    for (int p = 1; p <= WrittenPlayers(team); ++p) {
      const Player& player = team.player(p);
      for (int s = 1; s <= layout::kStatCount; ++s) {
        out.Byte(cursor + static_cast<std::size_t>(s - 1), player.stat(s));
      }
      out.Text(cursor + layout::kStatCount, player.name);
      out.Byte(cursor + layout::kStatCount + player.name.size(), 0);
      cursor += layout::kStatCount + player.name.size() + 1;
    }
    out.Byte(cursor, layout::kRosterEnd);
    cursor += 1;
  }
  return cursor;
}

void WriteLogos(Writer& out, EditorModel& model, const GatheredLogos& logos,
                const LogoPacking& packing) {
  std::size_t from = 0;
  for (int t = 1; t <= kTeamCount; ++t) {
    const std::size_t at = packing.offsets[static_cast<std::size_t>(t - 1)];
    const std::size_t size = logos.sizes[static_cast<std::size_t>(t - 1)];
    out.Address(layout::TeamRecordField(t, layout::kFieldLogo), at);
    out.Bytes(at, std::span(logos.buffer).subspan(from, size));
    from += size;
    Team& team = model.team(t);
    team.pointer(layout::kFieldLogo) = at;
    team.logo = {at, size};
  }
}

void WriteComments(Writer& out, const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    const Team& team = model.team(t);
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      std::string field = team.comment(c);
      field.resize(layout::kCommentTextLength, ' ');
      field.push_back('\0');
      out.Text(team.pointer(layout::kFieldComments) +
                   static_cast<std::size_t>(c - 1) * layout::kCommentFieldSize,
               field);
    }
  }
}

}  // namespace

Result<BuiltRom> BuildRom(const RomImage& image, const EditorModel& model,
                          const PictureSource& pictures) {
  // Everything that can refuse the save comes first; nothing is written until it passed.
  if (Status status = CheckRosters(model); !status) return status.error();
  if (Status status = CheckTeamPointers(image, model); !status) return status.error();
  auto slot_pictures = ReadSlotPictures(model, pictures);
  if (!slot_pictures) return slot_pictures.error();
  Result<GatheredLogos> logos = GatherLogos(image, model, pictures);
  if (!logos) return logos.error();
  const std::size_t free_cursor = layout::kFreeAreaStart + FranchiseAndRosterBytes(model);
  const LogoPacking packing = PackLogos(logos->sizes, free_cursor);
  if (Status status = CheckFreeArea(packing, free_cursor, logos->sizes); !status) {
    return status.error();
  }

  BuiltRom built{image, model};
  Writer out(built.image);
  std::size_t cursor = WriteNamesAndSkills(out, built.model);
  WriteColours(out, built.model);
  cursor = WriteRosters(out, built.model, cursor);
  for (const auto& [slot, bytes] : *slot_pictures) out.Bytes(Slot(slot).start, bytes);
  WriteLogos(out, built.model, *logos, packing);
  WriteLogoRecord(built.image, logos->sizes);
  WriteComments(out, built.model);
  if (!out.ok() || cursor != free_cursor) {
    return Error{"internal error: the new ROM could not be laid out as planned"};
  }
  return built;
}

bool OutputIsInput(const std::filesystem::path& output, const std::filesystem::path& input) {
  return SameFile(output, input);
}

std::vector<InputFile> SaveInputs(const std::filesystem::path& input, const EditorModel& model,
                                  const std::vector<InputFile>& other_inputs) {
  std::vector<InputFile> inputs = {{input, "the loaded ROM"}};
  inputs.insert(inputs.end(), other_inputs.begin(), other_inputs.end());
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      inputs.push_back({PathFromUtf8(path), "the picture chosen for slot " + std::to_string(slot)});
    }
  }
  return inputs;
}

Status SaveRom(const std::filesystem::path& output, const std::filesystem::path& input,
               RomImage& image, EditorModel& model, const PictureSource& pictures,
               const std::vector<InputFile>& other_inputs) {
  Result<std::filesystem::path> target =
      CheckOutput(output, SaveInputs(input, model, other_inputs));
  if (!target) return target.error();
  Result<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) return built.error();
  if (Status written = WriteFileAtomic(*target, built->image.bytes()); !written) return written;
  image = std::move(built->image);
  model = std::move(built->model);
  return Status::Ok();
}

Result<SpaceUse> MeasureSpace(const EditorModel& model, const PictureSource& pictures) {
  LogoSizes sizes{};
  for (int t = 1; t <= kTeamCount; ++t) {
    const int slot = layout::LogoSlotOfTeam(t);
    std::size_t& size = sizes[static_cast<std::size_t>(t - 1)];
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      Result<PictureFile> picture = pictures.Read(path, 0);
      if (!picture)
        return Error{TeamName(model, t) + "'s logo, " + SlotName(slot) + ": " +
                     picture.error().message};
      size = picture->size;
    } else {
      size = UnchangedLogoPlace(model.team(t), t).size;
    }
  }
  return SpaceOf(PackLogos(sizes, layout::kFreeAreaStart + FranchiseAndRosterBytes(model)));
}

}  // namespace rinkedit
