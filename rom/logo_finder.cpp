#include "rom/logo_finder.h"

#include <algorithm>
#include <cstring>

#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/loader_problems.h"
#include "rom/logo_record.h"

namespace rinkedit {
namespace {

// So many equal bytes of 0x00 or 0xFF are taken as filler, not picture data.
constexpr std::size_t kFillerRun = 64;

// The TeamRecord fields whose data the loader reads; where one begins, no logo
// before it goes on.
constexpr int kDataFields[] = {layout::kFieldTeamName,    layout::kFieldFranchise,
                               layout::kFieldHomeColours, layout::kFieldAwayColours,
                               layout::kFieldPlayerList,  layout::kFieldSkills,
                               layout::kFieldComments};

bool InLogoArea(std::size_t offset) {
  return offset >= layout::kLogoAreaStart && offset < layout::kLogoAreaEnd;
}

bool InFreeArea(std::size_t offset) {
  return offset >= layout::kFreeAreaStart && offset < layout::kFreeAreaEnd;
}

// True when a picture header the editor accepts begins at `offset`.
bool HoldsPicture(const RomImage& image, std::size_t offset) {
  const auto header = image.Read(offset, layout::kBpegHeaderSize);
  // The magic first: this runs at every 'B' of a logo, and a refusal builds its reason.
  return header && std::equal(header->begin(), header->begin() + 4, "BPEG") &&
         !FindBpegHeaderFault(*header);
}

// Where team t's logo begins, and the note when +16 was not followed.
std::size_t LogoStart(const RomImage& image, const std::optional<std::size_t>& target, int t,
                      std::vector<CoreError>& notes) {
  const std::size_t slot_start = Slot(layout::LogoSlotOfTeam(t)).start;
  if (target == slot_start) return slot_start;
  Problem why = rom_problem::kLogoAddressOutside;
  if (target && !InLogoArea(*target) && !InFreeArea(*target)) {
    why = rom_problem::kLogoAddressNoArea;
  } else if (target && !HoldsPicture(image, *target)) {
    why = rom_problem::kLogoAddressNoPicture;
  } else if (target) {
    return *target;
  }
  notes.push_back(
      {.problem = why, .where = {.team = t, .at = target.value_or(0)}, .expected = slot_start});
  return slot_start;
}

// The first offset in [from, to) where a picture header begins; `to` if none.
std::size_t NextPicture(const RomImage& image, std::size_t from, std::size_t to) {
  const std::uint8_t* const bytes = image.bytes().data();
  for (std::size_t at = from; at < to;) {
    const void* found = std::memchr(bytes + at, 'B', to - at);
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes);
    if (HoldsPicture(image, at)) return at;
    ++at;
  }
  return to;
}

// The start of the first run of kFillerRun equal filler bytes in [from, to); `to` if none.
std::size_t FillerStart(const RomImage& image, std::size_t from, std::size_t to) {
  const std::span<const std::uint8_t> bytes = image.bytes();
  std::size_t run = 0;
  for (std::size_t at = from; at < to; ++at) {
    const std::uint8_t byte = bytes[at];
    const bool filler = byte == 0x00 || byte == 0xFF;
    run = !filler ? 0 : run > 0 && byte == bytes[at - 1] ? run + 1 : 1;
    if (run == kFillerRun) return at + 1 - kFillerRun;
  }
  return to;
}

// Logo sizes from the writer's record, when it is whole and agrees with the places found.
bool SizeFromRecord(const RomImage& image, const LogoTargets& targets, EditorModel& model) {
  const std::optional<LogoSizes> record = ReadLogoRecord(image);
  if (!record) return false;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const LogoPlace& logo = model.team(t).logo;
    const std::size_t size = (*record)[static_cast<std::size_t>(t - 1)];
    if (targets[static_cast<std::size_t>(t - 1)] != logo.offset || size < layout::kBpegHeaderSize ||
        !image.Contains(logo.offset, size)) {
      return false;
    }
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    model.team(t).logo.size = (*record)[static_cast<std::size_t>(t - 1)];
  }
  return true;
}

// What may end a logo: another logo's start, or the start of team data.
struct Bound {
  std::size_t at;
  int team;
  bool logo;
};

// Every bound, by offset; at one offset a logo comes first.
std::vector<Bound> SortedBounds(const EditorModel& model) {
  std::vector<Bound> bounds;
  bounds.reserve(layout::kTeamCount * (1 + std::size(kDataFields)));
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    bounds.push_back({team.logo.offset, t, true});
    for (const int field : kDataFields) bounds.push_back({team.pointer(field), t, false});
  }
  std::sort(bounds.begin(), bounds.end(), [](const Bound& a, const Bound& b) {
    return a.at != b.at ? a.at < b.at : a.logo > b.logo;
  });
  return bounds;
}

// Team t's logo size from what follows it; a note when the end is a guess.
void SizeFromSurroundings(const RomImage& image, const std::vector<Bound>& bounds,
                          EditorModel& model, int t, std::vector<CoreError>& notes) {
  LogoPlace& logo = model.team(t).logo;
  const std::size_t start = logo.offset;
  // Nothing inside the logo's own header ends it.
  const std::size_t floor = std::min(start + layout::kBpegHeaderSize, image.size());
  Problem kind = rom_problem::kLogoUpToImageEnd;
  std::size_t end = floor;
  if (InLogoArea(start)) {
    kind = rom_problem::kLogoUpToLogoAreaEnd;
    end = layout::kLogoAreaEnd;
  } else if (InFreeArea(start)) {
    const bool before_record = start < kLogoRecordOffset && HasLogoRecordMagic(image);
    kind = before_record ? rom_problem::kLogoUpToRecord : rom_problem::kLogoUpToImageEnd;
    end = before_record ? kLogoRecordOffset : layout::kFreeAreaEnd;
  }
  end = std::max(end, floor);

  bool after_logo = false;
  int data_team = 0;
  const auto next = std::lower_bound(bounds.begin(), bounds.end(), floor,
                                     [](const Bound& b, std::size_t at) { return b.at < at; });
  if (next != bounds.end() && next->at < end) {
    end = next->at;
    after_logo = next->logo;
    kind = rom_problem::kLogoUpToTeamData;
    data_team = next->team;
  }
  // A picture that no record points to, such as a logo left at a slot's start
  // when the logos were repacked, is not part of this one either.
  if (const std::size_t picture = NextPicture(image, floor, end); picture < end) {
    end = picture;
    after_logo = false;
    kind = rom_problem::kLogoUpToPicture;
  }
  const SlotEntry& slot = Slot(layout::LogoSlotOfTeam(t));
  if (!after_logo && !(start == slot.start && end == slot.end)) {
    if (const std::size_t filler = FillerStart(image, floor, end); filler < end) {
      end = filler;
      kind = rom_problem::kLogoUpToFiller;
    }
    notes.push_back({.problem = kind,
                     .where = {.team = t, .at = start},
                     .size = end - start,
                     .other = {.team = data_team, .at = end}});
  }
  logo.size = end - start;
}

}  // namespace

std::vector<CoreError> FindLogos(const RomImage& image, const LogoTargets& targets,
                                 EditorModel& model) {
  std::vector<CoreError> notes;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    model.team(t).logo = {LogoStart(image, targets[static_cast<std::size_t>(t - 1)], t, notes), 0};
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::size_t start = model.team(t).logo.offset;
    if (start == Slot(layout::LogoSlotOfTeam(t)).start) continue;
    for (int other = 1; other <= layout::kTeamCount; ++other) {
      if (other == t || model.team(other).logo.offset != start) continue;
      // A save gives each team its own copy; the team's own picture, if any, is left behind.
      notes.push_back({.problem = rom_problem::kLogoShared,
                       .where = {.team = t, .at = start},
                       .other = {.team = other}});
      break;
    }
  }
  if (SizeFromRecord(image, targets, model)) return notes;
  const std::vector<Bound> bounds = SortedBounds(model);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SizeFromSurroundings(image, bounds, model, t, notes);
  }
  // Notes of a team in the order they were found: where, then how long.
  std::stable_sort(notes.begin(), notes.end(), [](const CoreError& a, const CoreError& b) {
    return a.where.team < b.where.team;
  });
  return notes;
}

}  // namespace rinkedit
