#include "rom/rom_writer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/in_place_fields.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/logo_finder.h"
#include "rom/logo_record.h"
#include "rom/picture_problems.h"
#include "rom/save_conflicts.h"
#include "rom/writer_problems.h"

namespace rinkedit {
namespace {

using layout::kTeamCount;

// Franchise names (each with its NUL) and rosters (each with its 0xFF), all teams.
std::size_t FranchiseAndRosterBytes(const EditorModel& model) {
  std::size_t total = 0;
  for (int t = 1; t <= kTeamCount; ++t) {
    total += model.team(t).franchise.size() + 1 + RosterBytes(model.team(t));
  }
  return total;
}

// The three largest of `items`, largest first.
std::vector<Sized> Largest(std::vector<Sized> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Sized& a, const Sized& b) { return a.size > b.size; });
  items.resize(std::min<std::size_t>(items.size(), 3));
  return items;
}

// Each team's logo by size, a chosen picture with its file.
std::vector<Sized> LogosBySize(const EditorModel& model, const LogoSizes& sizes) {
  std::vector<Sized> logos;
  for (int t = 1; t <= kTeamCount; ++t) {
    Where owner = TeamPlace(model, t);
    owner.file = model.slot_file(layout::LogoSlotOfTeam(t));
    logos.push_back({owner, sizes[static_cast<std::size_t>(t - 1)]});
  }
  return logos;
}

// Team t's logo slot, owned by the team.
Where LogoOwner(const EditorModel& model, int t) {
  Where owner = SlotPlace(layout::LogoSlotOfTeam(t));
  owner.team = t;
  owner.team_name = model.team(t).name;
  return owner;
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

CoreStatus CheckFreeArea(const LogoPacking& packing, std::size_t free_cursor,
                         const LogoSizes& sizes, const EditorModel& model) {
  if (packing.free_end <= kLogoRecordOffset) return CoreStatus::Ok();
  CoreError error{.problem = rom_problem::kFreeAreaFull,
                  .expected = kFreeAreaCapacity,
                  .found = packing.free_end - kLogoRecordOffset,
                  .size = free_cursor - layout::kFreeAreaStart};
  if (packing.first_moved != 0) {
    error.problem = packing.relocation != free_cursor ? rom_problem::kFreeAreaFullWithLogosAndPad
                                                      : rom_problem::kFreeAreaFullWithLogos;
    error.other.team = packing.first_moved;
    for (int t = packing.first_moved; t <= kTeamCount; ++t) {
      error.moved += sizes[static_cast<std::size_t>(t - 1)];
    }
    error.largest[2] = Largest(LogosBySize(model, sizes));
  }
  std::vector<Sized> franchises, rosters;
  for (int t = 1; t <= kTeamCount; ++t) {
    franchises.push_back({TeamPlace(model, t), model.team(t).franchise.size() + 1});
    rosters.push_back({TeamPlace(model, t), RosterBytes(model.team(t))});
  }
  error.largest[0] = Largest(std::move(franchises));
  error.largest[1] = Largest(std::move(rosters));
  return error;
}

// Checks that every franchise name and roster can be written so that the loader reads it back.
CoreStatus CheckTexts(const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    const Team& team = model.team(t);
    if (const std::size_t nul = team.franchise.find('\0'); nul != std::string::npos) {
      CoreError error{.problem = rom_problem::kNulInFranchise, .where = TeamPlace(model, t)};
      error.where.at = nul + 1;
      return error;
    }
    for (int p = 1, written = RosterLength(team); p <= written; ++p) {
      const Player& player = team.player(p);
      CoreError error{.problem = rom_problem::kNulInPlayerName, .where = TeamPlace(model, t)};
      error.where.player = p;
      if (const std::size_t nul = player.name.find('\0'); nul != std::string::npos) {
        error.where.at = nul + 1;
        return error;
      }
      if (player.stat(1) == layout::kRosterEnd) {
        error.problem = rom_problem::kStat1RosterEnd;
        error.where.player_name = player.name;
        return error;
      }
    }
  }
  return CoreStatus::Ok();
}

// Checks that the places the model says hold skills, colours and comments lie in the image.
CoreStatus CheckTeamPointers(const RomImage& image, const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    for (const int field : {layout::kFieldSkills, layout::kFieldHomeColours,
                            layout::kFieldAwayColours, layout::kFieldComments}) {
      const std::size_t offset = model.team(t).pointer(field);
      if (!image.Contains(offset, InPlaceLength(field))) {
        CoreError error{.problem = rom_problem::kInPlacePastEnd,
                        .where = TeamPlace(model, t),
                        .size = InPlaceLength(field)};
        error.where.field = field;
        error.where.at = offset;
        return error;
      }
    }
  }
  return CoreStatus::Ok();
}

// The chosen picture of `owner` (a slot, and the team of a logo): read whole
// when it holds at most `limit` bytes, else only measured. Refused when it
// cannot be read, or is read and has no BPEG header the writer accepts.
CoreResult<PictureFile> ReadChosenPicture(const PictureSource& pictures, Where owner,
                                          const std::string& path, std::size_t limit) {
  Result<PictureFile> picture = pictures.Read(path, limit);
  if (!picture) {
    return CoreError{.problem = rom_problem::kPictureUnreadable,
                     .where = owner,
                     .text = picture.error().message};
  }
  if (picture->size <= limit) {
    if (std::optional<CoreError> fault = FindBpegHeaderFault(picture->bytes)) {
      fault->where = std::move(owner);
      fault->where.file = path;
      return *fault;
    }
  }
  return std::move(picture).value();
}

// The chosen pictures of slots that are not logos, by slot, read and checked.
CoreResult<std::vector<std::pair<int, std::vector<std::uint8_t>>>> ReadSlotPictures(
    const EditorModel& model, const PictureSource& pictures) {
  std::vector<std::pair<int, std::vector<std::uint8_t>>> chosen;
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    const std::string& path = model.slot_file(slot);
    if (layout::IsLogoSlot(slot) || path.empty()) continue;
    const std::size_t capacity = SlotCapacity(slot);
    CoreResult<PictureFile> picture = ReadChosenPicture(pictures, SlotPlace(slot), path, capacity);
    if (!picture) return picture.error();
    if (picture->size > capacity) {
      Where where = SlotPlace(slot);
      where.file = path;
      return CoreError{.problem = rom_problem::kPictureOverRoom,
                       .where = where,
                       .expected = capacity,
                       .found = picture->size};
    }
    chosen.emplace_back(slot, std::move(picture->bytes));
  }
  return chosen;
}

// All 28 logos gathered before any is written: chosen pictures and unchanged logos.
struct GatheredLogos {
  std::vector<std::uint8_t> buffer;  // team 1 first, back to back
  LogoSizes sizes{};
};

CoreResult<GatheredLogos> GatherLogos(const RomImage& image, const EditorModel& model,
                                      const PictureSource& pictures) {
  GatheredLogos logos;
  std::size_t total = 0;  // also counts pictures too long to be read into the buffer
  for (int t = 1; t <= kTeamCount; ++t) {
    const int slot = layout::LogoSlotOfTeam(t);
    const std::size_t room = layout::kLogoBufferSize - std::min(total, layout::kLogoBufferSize);
    std::size_t size;
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      CoreResult<PictureFile> picture =
          ReadChosenPicture(pictures, LogoOwner(model, t), path, room);
      if (!picture) return picture.error();
      size = picture->size;
      if (size <= room) {
        logos.buffer.insert(logos.buffer.end(), picture->bytes.begin(), picture->bytes.end());
      }
    } else {
      const LogoPlace place = UnchangedLogoPlace(model.team(t), t);
      const auto bytes = image.Read(place.offset, place.size);
      if (!bytes) {
        CoreError error{
            .problem = rom_problem::kLogoPastEnd, .where = LogoOwner(model, t), .size = place.size};
        error.where.at = place.offset;
        return error;
      }
      size = place.size;
      if (size <= room) logos.buffer.insert(logos.buffer.end(), bytes->begin(), bytes->end());
    }
    logos.sizes[static_cast<std::size_t>(t - 1)] = size;
    total += size;
  }
  if (total > layout::kLogoBufferSize) {
    CoreError error{.problem = rom_problem::kLogoBufferFull,
                    .expected = layout::kLogoBufferSize,
                    .found = total};
    error.largest[0] = Largest(LogosBySize(model, logos.sizes));
    return error;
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
  // A team's skills, colours or comments where the loader found them.
  void InPlace(const Team& team, int field) {
    Bytes(team.pointer(field), InPlaceBytes(team, field));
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
    out.InPlace(team, layout::kFieldSkills);
  }
  return cursor;
}

void WriteColours(Writer& out, const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) {
    out.InPlace(model.team(t), layout::kFieldHomeColours);
    out.InPlace(model.team(t), layout::kFieldAwayColours);
  }
}

std::size_t WriteRosters(Writer& out, EditorModel& model, std::size_t cursor) {
  for (int t = 1; t <= kTeamCount; ++t) {
    Team& team = model.team(t);
    out.Address(layout::TeamRecordField(t, layout::kFieldPlayerList), cursor);
    out.Address(layout::kPlayerListTable + static_cast<std::size_t>(t - 1) * 4, cursor);
    team.pointer(layout::kFieldPlayerList) = cursor;
    for (int p = 1, written = RosterLength(team); p <= written; ++p) {
      const Player& player = team.player(p);
      out.Bytes(cursor, player.stats());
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

// The logo size record is needed only where the loader cannot tell the
// repacked logos' sizes from their places: a plain save, whose logos tile the
// LogoArea back to back, reloads exactly without it, and leaves the end of the
// FreeArea as it was. A record already in the image is always rewritten, so
// that it never tells the loader stale sizes.
bool NeedsLogoRecord(const RomImage& image, const EditorModel& model, const LogoSizes& sizes) {
  if (HasLogoRecordMagic(image)) return true;
  LogoTargets targets;
  for (int t = 1; t <= kTeamCount; ++t) {
    targets[static_cast<std::size_t>(t - 1)] = model.team(t).logo.offset;
  }
  EditorModel reloaded = model;
  if (!FindLogos(image, targets, reloaded).empty()) return true;
  for (int t = 1; t <= kTeamCount; ++t) {
    const LogoPlace& found = reloaded.team(t).logo;
    if (found.offset != model.team(t).logo.offset ||
        found.size != sizes[static_cast<std::size_t>(t - 1)]) {
      return true;
    }
  }
  return false;
}

void WriteComments(Writer& out, const EditorModel& model) {
  for (int t = 1; t <= kTeamCount; ++t) out.InPlace(model.team(t), layout::kFieldComments);
}

}  // namespace

// What PlanSave read and worked out, for ApplySave.
struct SavePlan::Parts {
  std::vector<std::pair<int, std::vector<std::uint8_t>>> slot_pictures;
  GatheredLogos logos;
  LogoPacking packing;
  std::size_t free_cursor = 0;
};

CoreResult<SavePlan> PlanSave(const RomImage& image, const EditorModel& model,
                              const PictureSource& pictures) {
  // Everything that can refuse the save comes first; nothing is written until it passed.
  if (CoreStatus status = CheckTexts(model); !status) return status.error();
  if (CoreStatus status = CheckTeamPointers(image, model); !status) return status.error();
  if (const std::vector<CoreError> conflicts = FindSaveConflicts(image, model);
      !conflicts.empty()) {
    return conflicts.front();
  }
  auto parts = std::make_shared<SavePlan::Parts>();
  auto slot_pictures = ReadSlotPictures(model, pictures);
  if (!slot_pictures) return slot_pictures.error();
  parts->slot_pictures = std::move(slot_pictures).value();
  CoreResult<GatheredLogos> logos = GatherLogos(image, model, pictures);
  if (!logos) return logos.error();
  parts->logos = std::move(logos).value();
  parts->free_cursor = layout::kFreeAreaStart + FranchiseAndRosterBytes(model);
  parts->packing = PackLogos(parts->logos.sizes, parts->free_cursor);
  if (CoreStatus status =
          CheckFreeArea(parts->packing, parts->free_cursor, parts->logos.sizes, model);
      !status) {
    return status.error();
  }
  return SavePlan(std::move(parts));
}

CoreStatus ApplySave(const SavePlan& plan, RomImage& image, EditorModel& model) {
  const SavePlan::Parts& parts = plan.parts();
  Writer out(image);
  std::size_t cursor = WriteNamesAndSkills(out, model);
  WriteColours(out, model);
  cursor = WriteRosters(out, model, cursor);
  for (const auto& [slot, bytes] : parts.slot_pictures) out.Bytes(Slot(slot).start, bytes);
  WriteLogos(out, model, parts.logos, parts.packing);
  WriteComments(out, model);
  if (NeedsLogoRecord(image, model, parts.logos.sizes)) WriteLogoRecord(image, parts.logos.sizes);
  if (!out.ok() || cursor != parts.free_cursor) {
    return CoreError{.problem = rom_problem::kSaveNotAsPlanned};
  }
  return CoreStatus::Ok();
}

CoreResult<BuiltRom> BuildRom(const RomImage& image, const EditorModel& model,
                              const PictureSource& pictures) {
  CoreResult<SavePlan> plan = PlanSave(image, model, pictures);
  if (!plan) return plan.error();
  BuiltRom built{image, model};
  if (CoreStatus applied = ApplySave(*plan, built.image, built.model); !applied) {
    return applied.error();
  }
  return built;
}

CoreResult<SpaceUse> MeasureSpace(const EditorModel& model, const PictureSource& pictures) {
  LogoSizes sizes{};
  for (int t = 1; t <= kTeamCount; ++t) {
    const int slot = layout::LogoSlotOfTeam(t);
    std::size_t& size = sizes[static_cast<std::size_t>(t - 1)];
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      Result<PictureFile> picture = pictures.Read(path, 0);
      if (!picture) {
        return CoreError{.problem = rom_problem::kPictureUnreadable,
                         .where = LogoOwner(model, t),
                         .text = picture.error().message};
      }
      size = picture->size;
    } else {
      size = UnchangedLogoPlace(model.team(t), t).size;
    }
  }
  return SpaceOf(PackLogos(sizes, layout::kFreeAreaStart + FranchiseAndRosterBytes(model)));
}

}  // namespace rinkedit
