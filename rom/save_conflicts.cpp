#include "rom/save_conflicts.h"

#include <optional>
#include <string_view>

#include "data/slot_table.h"
#include "rom/in_place_fields.h"

namespace rinkedit {
namespace {

using layout::kFreeAreaEnd;
using layout::kFreeAreaStart;

bool Overlap(std::size_t a_start, std::size_t a_end, std::size_t b_start, std::size_t b_end) {
  return a_start < b_end && b_start < a_end;
}

// Where a save writes, or a load reads what a save does not rewrite, besides
// the FreeArea and the in-place fields themselves.
struct FixedPlace {
  enum class Kind { kName, kRecords, kTeamTable, kPlayerListTable, kLogoArea, kSlot };
  Kind kind;
  int number;  // team of a name, slot of a picture
  std::size_t start, end;
};

const std::vector<FixedPlace>& FixedPlaces() {
  static const std::vector<FixedPlace> places = [] {
    using Kind = FixedPlace::Kind;
    std::vector<FixedPlace> all;
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      const std::size_t name = layout::TeamNameOffset(t);
      all.push_back({Kind::kName, t, name, name + layout::kTeamNameLength});
    }
    all.push_back({Kind::kRecords, 0, layout::kTeamRecords, layout::kTeamTable});
    all.push_back(
        {Kind::kTeamTable, 0, layout::kTeamTable, layout::kTeamTable + layout::kTeamCount * 4});
    all.push_back({Kind::kPlayerListTable, 0, layout::kPlayerListTable,
                   layout::kPlayerListTable + layout::kTeamCount * 4});
    all.push_back({Kind::kLogoArea, 0, layout::kLogoAreaStart, layout::kLogoAreaEnd});
    for (const SlotEntry& slot : SlotTable()) {
      if (!layout::IsLogoSlot(slot.slot))
        all.push_back({Kind::kSlot, slot.slot, slot.start, slot.end});
    }
    return all;
  }();
  return places;
}

std::string NameOf(const FixedPlace& place, const EditorModel& model) {
  switch (place.kind) {
    case FixedPlace::Kind::kName:
      return TeamLabel(model, place.number) + "'s name";
    case FixedPlace::Kind::kRecords:
      return "the team records";
    case FixedPlace::Kind::kTeamTable:
      return "the team table";
    case FixedPlace::Kind::kPlayerListTable:
      return "the player list table";
    case FixedPlace::Kind::kLogoArea:
      return "the LogoArea, where a save repacks the logos";
    case FixedPlace::Kind::kSlot:
      break;
  }
  return "the picture of slot " + std::to_string(place.number) + " (" +
         std::string(Slot(place.number).label) + ")";
}

std::string_view FieldText(int field) {
  switch (field) {
    case layout::kFieldHomeColours:
      return "home colours";
    case layout::kFieldAwayColours:
      return "away colours";
    case layout::kFieldSkills:
      return "skills";
    default:
      return "comments";
  }
}

// Both colour fields hold the same kind of block; a team may share one for both kits.
int KindOf(int field) {
  return field == layout::kFieldAwayColours ? layout::kFieldHomeColours : field;
}

std::string InFreeArea(std::size_t start, bool plural) {
  const bool inside = start >= kFreeAreaStart;
  return std::string(inside ? (plural ? "lie in" : "lies in")
                            : (plural ? "reach into" : "reaches into")) +
         " the FreeArea, which a save fills";
}

struct InPlace {
  int team, field;
  std::size_t start, end;
};

// The first thing a save would overwrite under `field`, one of `all` from `index` on.
std::optional<std::string> InPlaceProblem(const EditorModel& model, const std::vector<InPlace>& all,
                                          std::size_t index) {
  const InPlace& field = all[index];
  const std::string what =
      std::string(FieldText(field.field)) + " at " + std::to_string(field.start) + " ";
  if (Overlap(field.start, field.end, kFreeAreaStart, kFreeAreaEnd)) {
    return "the " + what + InFreeArea(field.start, true);
  }
  for (const FixedPlace& place : FixedPlaces()) {
    if (Overlap(field.start, field.end, place.start, place.end)) {
      return "the " + what + "overlap " + NameOf(place, model);
    }
  }
  for (std::size_t i = index + 1; i < all.size(); ++i) {
    const InPlace& other = all[i];
    if (!Overlap(field.start, field.end, other.start, other.end)) continue;
    const std::string whose =
        other.team == field.team ? "its " : TeamLabel(model, other.team) + "'s ";
    if (KindOf(field.field) != KindOf(other.field) || field.start != other.start) {
      return "the " + what + "overlap " + whose + std::string(FieldText(other.field)) + " at " +
             std::to_string(other.start);
    }
    if (InPlaceBytes(model.team(field.team), field.field) !=
        InPlaceBytes(model.team(other.team), other.field)) {
      return "the " + what + "are also " + whose + std::string(FieldText(other.field)) +
             ", which hold other values; a save can keep only one of them";
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FindSaveConflicts(const RomImage& image, const EditorModel& model) {
  std::vector<InPlace> in_place;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (const int field : kInPlaceFields) {
      const std::size_t start = model.team(t).pointer(field);
      in_place.push_back({t, field, start, start + InPlaceLength(field)});
    }
  }

  std::vector<std::string> problems;
  std::size_t index = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::string who = TeamLabel(model, t) + ": ";
    const std::optional<std::uint32_t> entry =
        image.ReadBe32(layout::kTeamTable + static_cast<std::size_t>(t - 1) * 4);
    if (const auto record = entry ? RomImage::OffsetOfAddress(*entry) : std::nullopt;
        record && *record != layout::TeamRecordOffset(t)) {
      problems.push_back(who + "the team record at " + std::to_string(*record) + " " +
                         (*record >= kFreeAreaStart
                              ? InFreeArea(*record, false)
                              : "is not where a save writes it (" +
                                    std::to_string(layout::TeamRecordOffset(t)) + ")"));
    }
    if (const std::size_t name = model.team(t).pointer(layout::kFieldTeamName);
        name != layout::TeamNameOffset(t)) {
      problems.push_back(
          who + "the team name at " + std::to_string(name) + " " +
          (Overlap(name, name + layout::kTeamNameLength, kFreeAreaStart, kFreeAreaEnd)
               ? InFreeArea(name, false)
               : "is not where a save writes it (" + std::to_string(layout::TeamNameOffset(t)) +
                     ")"));
    }
    for (std::size_t end = index + std::size(kInPlaceFields); index < end; ++index) {
      if (auto problem = InPlaceProblem(model, in_place, index)) problems.push_back(who + *problem);
    }
  }
  return problems;
}

}  // namespace rinkedit
