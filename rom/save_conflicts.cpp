#include "rom/save_conflicts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/slot_table.h"
#include "rom/in_place_fields.h"
#include "rom/loader_problems.h"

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

// Places sorted by start; reach[i] is the largest end among places 0 to i, so
// that walking back from the first place that begins at or after a span's end
// meets every place the span overlaps and stops soon after.
template <class Place>
struct SortedPlaces {
  std::vector<Place> places;
  std::vector<std::size_t> reach;

  explicit SortedPlaces(std::vector<Place> unsorted) : places(std::move(unsorted)) {
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.start < b.start; });
    std::size_t furthest = 0;
    reach.reserve(places.size());
    for (const Place& place : places) reach.push_back(furthest = std::max(furthest, place.end));
  }

  // The first place overlapping [start, end), walking back, that `take` accepts.
  template <class Take>
  const Place* Overlapping(std::size_t start, std::size_t end, Take take) const {
    auto i = static_cast<std::size_t>(
        std::lower_bound(places.begin(), places.end(), end,
                         [](const Place& place, std::size_t at) { return place.start < at; }) -
        places.begin());
    for (; i > 0 && reach[i - 1] > start; --i) {
      const Place& place = places[i - 1];
      if (place.end > start && take(place)) return &place;
    }
    return nullptr;
  }
};

const SortedPlaces<FixedPlace>& FixedPlaces() {
  static const SortedPlaces<FixedPlace> places = [] {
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
    return SortedPlaces<FixedPlace>(std::move(all));
  }();
  return places;
}

// What a field that overlaps `place` refuses with.
Problem OverlapOf(const FixedPlace& place) {
  switch (place.kind) {
    case FixedPlace::Kind::kName:
      return rom_problem::kFieldOverName;
    case FixedPlace::Kind::kRecords:
      return rom_problem::kFieldOverRecords;
    case FixedPlace::Kind::kTeamTable:
      return rom_problem::kFieldOverTeamTable;
    case FixedPlace::Kind::kPlayerListTable:
      return rom_problem::kFieldOverPlayerListTable;
    case FixedPlace::Kind::kLogoArea:
      return rom_problem::kFieldOverLogoArea;
    case FixedPlace::Kind::kSlot:
      break;
  }
  return rom_problem::kFieldOverPicture;
}

// Both colour fields hold the same kind of block; a team may share one for both kits.
int KindOf(int field) {
  return field == layout::kFieldAwayColours ? layout::kFieldHomeColours : field;
}

struct InPlace {
  std::size_t index;  // in team and field order
  int team, field;
  std::size_t start, end;
};

// The first thing a save would overwrite under `field`: the FreeArea, a fixed
// place, or in-place data that comes after it in team and field order.
std::optional<CoreError> InPlaceProblem(const EditorModel& model,
                                        const SortedPlaces<InPlace>& in_place,
                                        const InPlace& field) {
  // Built only for a problem: a ROM without any costs none.
  const auto problem = [&](Problem what) {
    CoreError error{.problem = what, .where = TeamPlace(model, field.team)};
    error.where.field = field.field;
    error.where.at = field.start;
    return error;
  };
  if (Overlap(field.start, field.end, kFreeAreaStart, kFreeAreaEnd)) {
    return problem(field.start < kFreeAreaStart ? rom_problem::kFieldIntoFreeArea
                                                : rom_problem::kFieldInFreeArea);
  }
  if (const FixedPlace* place = FixedPlaces().Overlapping(field.start, field.end,
                                                          [](const FixedPlace&) { return true; })) {
    CoreError error = problem(OverlapOf(*place));
    if (place->kind == FixedPlace::Kind::kName) error.other = TeamPlace(model, place->number);
    if (place->kind == FixedPlace::Kind::kSlot) error.other = SlotPlace(place->number);
    return error;
  }
  const auto shared = [&field](const InPlace& other) {
    return KindOf(field.field) == KindOf(other.field) && field.start == other.start;
  };
  const InPlace* other =
      in_place.Overlapping(field.start, field.end, [&](const InPlace& candidate) {
        return candidate.index > field.index &&
               (!shared(candidate) ||
                InPlaceBytes(model.team(field.team), field.field) !=
                    InPlaceBytes(model.team(candidate.team), candidate.field));
      });
  if (other == nullptr) return std::nullopt;
  CoreError error =
      problem(shared(*other) ? rom_problem::kFieldShared : rom_problem::kFieldOverField);
  error.other = TeamPlace(model, other->team);
  error.other.field = other->field;
  error.other.at = other->start;
  return error;
}

}  // namespace

std::vector<CoreError> FindSaveConflicts(const RomImage& image, const EditorModel& model) {
  std::vector<InPlace> fields;
  fields.reserve(layout::kTeamCount * std::size(kInPlaceFields));
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (const int field : kInPlaceFields) {
      const std::size_t start = model.team(t).pointer(field);
      fields.push_back({fields.size(), t, field, start, start + InPlaceLength(field)});
    }
  }
  const SortedPlaces<InPlace> in_place(fields);

  // Problems are built only when found: a ROM without any costs none.
  std::vector<CoreError> problems;
  const auto add = [&](Problem what, int t, std::size_t at, std::size_t expected) {
    CoreError problem{.problem = what, .where = TeamPlace(model, t), .expected = expected};
    problem.where.at = at;
    problems.push_back(std::move(problem));
  };
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const std::optional<std::uint32_t> entry =
        image.ReadBe32(layout::kTeamTable + static_cast<std::size_t>(t - 1) * 4);
    if (const auto record = entry ? RomImage::OffsetOfAddress(*entry) : std::nullopt;
        record && *record != layout::TeamRecordOffset(t)) {
      add(*record >= kFreeAreaStart ? rom_problem::kRecordInFreeArea : rom_problem::kRecordMoved, t,
          *record, layout::TeamRecordOffset(t));
    }
    if (const std::size_t name = model.team(t).pointer(layout::kFieldTeamName);
        name != layout::TeamNameOffset(t)) {
      Problem what = rom_problem::kNameMoved;
      if (Overlap(name, name + layout::kTeamNameLength, kFreeAreaStart, kFreeAreaEnd)) {
        what =
            name >= kFreeAreaStart ? rom_problem::kNameInFreeArea : rom_problem::kNameIntoFreeArea;
      }
      add(what, t, name, layout::TeamNameOffset(t));
    }
  }
  for (const InPlace& field : fields) {
    if (auto problem = InPlaceProblem(model, in_place, field))
      problems.push_back(std::move(*problem));
  }
  // In team order, each team's record and name first.
  std::stable_sort(problems.begin(), problems.end(), [](const CoreError& a, const CoreError& b) {
    return a.where.team < b.where.team;
  });
  return problems;
}

}  // namespace rinkedit
