#include "rom/league_diff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "data/slot_table.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

constexpr int kTeams = layout::kTeamCount;
constexpr int kPlayers = layout::kPlayersPerTeam;

std::string Number(int value) {
  return std::to_string(value);
}

std::string Hex(Rgb rgb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02X%02X%02X", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
  return text.data();
}

std::string Quote(const std::string& text) {
  return '"' + std::string(std::string_view(text).substr(0, text.find('\0'))) + '"';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Changes collected with the place they sort by.
class Collector {
 public:
  Collector() { entries_.reserve(1024); }
  void Add(int team, int player, LeagueChange change) {
    entries_.push_back({team, player, std::move(change)});
  }
  // Sorted by place through their indexes: changes are costly to move.
  std::vector<LeagueChange> Sorted() && {
    std::vector<std::size_t> order(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::size_t x, std::size_t y) {
      return std::tie(entries_[x].team, entries_[x].player, x) <
             std::tie(entries_[y].team, entries_[y].player, y);
    });
    std::vector<LeagueChange> changes;
    changes.reserve(entries_.size());
    for (const std::size_t i : order) changes.push_back(std::move(entries_[i].change));
    return changes;
  }

 private:
  struct Entry {
    int team;
    int player;
    LeagueChange change;
  };
  std::vector<Entry> entries_;
};

void Value(Collector& out, int team, ChangeField what, std::string field, std::string from,
           std::string to, bool numeric, int number = 0, int kit = 0) {
  if (from == to) return;
  out.Add(team, 0,
          {.what = what,
           .team = team,
           .kit = kit,
           .number = number,
           .field = std::move(field),
           .from = std::move(from),
           .to = std::move(to),
           .numeric = numeric});
}

std::string WrittenName(const std::string& name) {
  std::string written = name.substr(0, layout::kTeamNameLength);
  written.resize(layout::kTeamNameLength, ' ');
  return written;
}

void DiffTeamFields(const Team& a, const Team& b, int t, Collector& out) {
  // A name is written cut or blank-filled to 12 characters: names that write
  // the same are the same.
  if (WrittenName(a.name) != WrittenName(b.name)) {
    out.Add(
        t, 0,
        {.what = ChangeField::kTeamName, .team = t, .field = "name", .from = a.name, .to = b.name});
  }
  Value(out, t, ChangeField::kFranchise, "franchise", a.franchise, b.franchise, false);
  for (int s = 1; s <= layout::kSkillCount; ++s) {
    if (a.skill(s) == b.skill(s)) continue;
    Value(out, t, ChangeField::kSkill, "skill " + Number(s), Number(a.skill(s)), Number(b.skill(s)),
          true, s);
  }
  for (const int kit : {kHomeKit, kAwayKit}) {
    for (int e = 1; e <= layout::kEndpointCount; ++e) {
      if (a.colour(kit, e) == b.colour(kit, e)) continue;
      const int section = (e - 1) % layout::kSectionCount + 1;
      const std::string field = std::string(kit == kHomeKit ? "home" : "away") + " kit section " +
                                Number(section) + (e <= layout::kSectionCount ? " start" : " end");
      Value(out, t, ChangeField::kColour, field, Hex(a.colour(kit, e)), Hex(b.colour(kit, e)),
            false, e, kit);
    }
  }
  for (int c = 1; c <= layout::kCommentCount; ++c) {
    // Bytes after a comment's NUL are never shown nor written as text.
    Value(out, t, ChangeField::kComment, "comment " + Number(c), Quote(a.comment(c)),
          Quote(b.comment(c)), false, c);
  }
}

// The stats' captions in lower case, skater's and goalkeeper's, made once.
const std::array<std::array<std::string, layout::kStatCount>, 2>& StatFields() {
  static const auto fields = [] {
    std::array<std::array<std::string, layout::kStatCount>, 2> lower;
    for (int s = 1; s <= layout::kStatCount; ++s) {
      lower[0][static_cast<std::size_t>(s - 1)] = Lower(StatCaption(s, false));
      lower[1][static_cast<std::size_t>(s - 1)] = Lower(StatCaption(s, true));
    }
    return lower;
  }();
  return fields;
}

void DiffStats(const Player& a, const Player& b, int t, int p, Collector& out) {
  const bool goalkeeper = IsGoalkeeper(b);
  const auto& fields = StatFields()[goalkeeper ? 1 : 0];
  for (int s = 1; s <= layout::kStatCount; ++s) {
    if (a.stat(s) == b.stat(s)) continue;
    out.Add(t, p,
            {.what = ChangeField::kStat,
             .team = t,
             .player = p,
             .player_name = b.name,
             .number = s,
             .field = fields[static_cast<std::size_t>(s - 1)],
             .from = Number(a.stat(s)),
             .to = Number(b.stat(s)),
             .numeric = true});
  }
}

struct Place {
  int team;
  int player;
};

// Players are matched by name: at the same place first, then a name that
// left one place and arrived at another has moved there. What is left at a
// place on both sides was renamed; the rest was added or removed.
void DiffPlayers(const EditorModel& a, const EditorModel& b, Collector& out) {
  std::array<std::array<bool, kPlayers>, kTeams> a_matched{}, b_matched{};
  const auto matched = [](auto& table, Place place) -> bool& {
    return table[static_cast<std::size_t>(place.team - 1)]
                [static_cast<std::size_t>(place.player - 1)];
  };
  const auto player = [](const EditorModel& model, Place place) -> const Player& {
    return model.team(place.team).player(place.player);
  };
  for (int t = 1; t <= kTeams; ++t) {
    for (int p = 1; p <= kPlayers; ++p) {
      const Player& pa = a.team(t).player(p);
      const Player& pb = b.team(t).player(p);
      if (pa.name.empty() || pa.name != pb.name) continue;
      matched(a_matched, {t, p}) = matched(b_matched, {t, p}) = true;
      DiffStats(pa, pb, t, p, out);
    }
  }
  // Names left unmatched in b, in team and roster order.
  std::map<std::string_view, std::vector<Place>> arrived;
  for (int t = 1; t <= kTeams; ++t) {
    for (int p = 1; p <= kPlayers; ++p) {
      const Player& pb = b.team(t).player(p);
      if (!pb.name.empty() && !matched(b_matched, {t, p})) arrived[pb.name].push_back({t, p});
    }
  }
  for (int t = 1; t <= kTeams; ++t) {
    for (int p = 1; p <= kPlayers; ++p) {
      const Player& pa = a.team(t).player(p);
      if (pa.name.empty() || matched(a_matched, {t, p})) continue;
      const auto found = arrived.find(pa.name);
      if (found == arrived.end() || found->second.empty()) continue;
      const Place to = found->second.front();
      found->second.erase(found->second.begin());
      matched(a_matched, {t, p}) = matched(b_matched, to) = true;
      out.Add(t, p,
              {.kind = ChangeKind::kPlayerMoved,
               .team = t,
               .player = p,
               .player_name = pa.name,
               .to_team = to.team,
               .to_player = to.player});
      DiffStats(pa, player(b, to), to.team, to.player, out);
    }
  }
  for (int t = 1; t <= kTeams; ++t) {
    for (int p = 1; p <= kPlayers; ++p) {
      const Player& pa = a.team(t).player(p);
      const Player& pb = b.team(t).player(p);
      const bool left = !pa.name.empty() && !matched(a_matched, {t, p});
      const bool came = !pb.name.empty() && !matched(b_matched, {t, p});
      if (left && came) {
        out.Add(t, p,
                {.what = ChangeField::kPlayerName,
                 .team = t,
                 .player = p,
                 .player_name = pb.name,
                 .field = "name",
                 .from = pa.name,
                 .to = pb.name});
        DiffStats(pa, pb, t, p, out);
      } else if (left) {
        out.Add(
            t, p,
            {.kind = ChangeKind::kPlayerRemoved, .team = t, .player = p, .player_name = pa.name});
      } else if (came) {
        out.Add(t, p,
                {.kind = ChangeKind::kPlayerAdded, .team = t, .player = p, .player_name = pb.name});
      }
    }
  }
}

void DiffLeague(const EditorModel& a, const EditorModel& b, Collector& out) {
  for (int t = 1; t <= kTeams; ++t) DiffTeamFields(a.team(t), b.team(t), t, out);
  DiffPlayers(a, b, out);
}

// Pictures sort after every team.
constexpr int kPictureOrder = kTeams + 1;

// ---- Bytes outside the known fields ------------------------------------------

using Span = std::pair<std::size_t, std::size_t>;  // [first, second)

// Every place of `model` in its image that the editor reads or a save writes.
void KnownSpans(const EditorModel& model, std::vector<Span>& spans) {
  const auto add = [&spans](std::size_t offset, std::size_t length) {
    spans.push_back({offset, offset + length});
  };
  for (int t = 1; t <= kTeams; ++t) {
    const Team& team = model.team(t);
    add(layout::TeamNameOffset(t), layout::kTeamNameLength);
    add(team.pointer(layout::kFieldTeamName), layout::kTeamNameLength);
    add(team.pointer(layout::kFieldFranchise), team.franchise.size() + 1);
    add(team.pointer(layout::kFieldHomeColours), layout::kKitBytes);
    add(team.pointer(layout::kFieldAwayColours), layout::kKitBytes);
    add(team.pointer(layout::kFieldPlayerList), RosterBytes(team));
    add(team.pointer(layout::kFieldSkills), layout::kSkillCount);
    add(team.pointer(layout::kFieldComments), layout::kCommentCount * layout::kCommentFieldSize);
    add(team.logo.offset, team.logo.size);
  }
}

// Calls `differs(i)` for every offset in [first, last) where a and b differ.
// Whole blocks that are equal, most of a ROM, are passed over with memcmp.
template <class Differs>
void ForEachDiffering(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                      std::size_t first, std::size_t last, Differs differs) {
  constexpr std::size_t kBlock = 4096;
  for (std::size_t block = first; block < last; block += kBlock) {
    const std::size_t end = std::min(last, block + kBlock);
    if (std::memcmp(a.data() + block, b.data() + block, end - block) == 0) continue;
    for (std::size_t i = block; i < end; ++i) {
      if (a[i] != b[i]) differs(i);
    }
  }
}

// Differing bytes of a and b in [first, last): their count, and the first.
void CountDiffering(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                    std::size_t first, std::size_t last, LeagueDiff& diff) {
  ForEachDiffering(a, b, first, last, [&diff](std::size_t i) {
    if (diff.other_bytes++ == 0) diff.first_other_offset = i;
  });
}

void DiffOtherBytes(const RomImage& a_image, const EditorModel& a, const RomImage& b_image,
                    const EditorModel& b, LeagueDiff& diff) {
  std::vector<Span> spans;
  spans.reserve(2 * kTeams * 9 + layout::kSlotCount + 4);
  KnownSpans(a, spans);
  KnownSpans(b, spans);
  spans.push_back(
      {layout::kTeamNameArea, layout::kTeamNameArea + kTeams * layout::kTeamNameStride});
  spans.push_back({layout::kLogoAreaStart, layout::kLogoAreaEnd});
  spans.push_back({layout::kTeamRecords, layout::kPlayerListTable + kTeams * 4});
  spans.push_back({layout::kFreeAreaStart, layout::kFreeAreaEnd});
  for (const SlotEntry& slot : SlotTable()) spans.push_back({slot.start, slot.end});
  std::sort(spans.begin(), spans.end());
  const std::size_t size = std::min(a_image.size(), b_image.size());
  std::size_t at = 0;
  for (const Span& span : spans) {
    if (span.first > at)
      CountDiffering(a_image.bytes(), b_image.bytes(), at, std::min(span.first, size), diff);
    at = std::max(at, span.second);
    if (at >= size) break;
  }
  if (at < size) CountDiffering(a_image.bytes(), b_image.bytes(), at, size, diff);
}

// The bytes of a logo as the model places it, empty when outside the image.
std::span<const std::uint8_t> LogoBytes(const RomImage& image, const Team& team) {
  if (!image.Contains(team.logo.offset, team.logo.size)) return {};
  return image.bytes().subspan(team.logo.offset, team.logo.size);
}

void DiffPictures(const RomImage& a_image, const EditorModel& a, const RomImage& b_image,
                  const EditorModel& b, Collector& out) {
  for (const SlotEntry& entry : SlotTable()) {
    LeagueChange change{.kind = ChangeKind::kPicture, .slot = entry.slot, .field = "picture"};
    if (layout::IsLogoSlot(entry.slot)) {
      const int t = entry.slot - layout::kFirstLogoSlot + 1;
      const auto x = LogoBytes(a_image, a.team(t));
      const auto y = LogoBytes(b_image, b.team(t));
      if (std::equal(x.begin(), x.end(), y.begin(), y.end())) continue;
      change.from = std::to_string(x.size());
      change.to = std::to_string(y.size());
      change.numeric = true;
    } else {
      const std::size_t end = std::min(entry.start + SlotCapacity(entry.slot), entry.end);
      ForEachDiffering(a_image.bytes(), b_image.bytes(), entry.start, end,
                       [&change](std::size_t) { ++change.differ; });
      if (change.differ == 0) continue;
    }
    out.Add(kPictureOrder, entry.slot, std::move(change));
  }
}

}  // namespace

std::vector<LeagueChange> DiffModels(const EditorModel& a, const EditorModel& b) {
  Collector out;
  DiffLeague(a, b, out);
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    if (a.slot_file(slot) == b.slot_file(slot)) continue;
    out.Add(kPictureOrder, slot,
            {.kind = ChangeKind::kPicture,
             .what = ChangeField::kSlotFile,
             .slot = slot,
             .field = "picture",
             .from = a.slot_file(slot),
             .to = b.slot_file(slot)});
  }
  return std::move(out).Sorted();
}

LeagueDiff DiffRoms(const RomImage& a_image, const EditorModel& a, const RomImage& b_image,
                    const EditorModel& b) {
  Collector out;
  DiffLeague(a, b, out);
  DiffPictures(a_image, a, b_image, b, out);
  LeagueDiff diff;
  diff.changes = std::move(out).Sorted();
  DiffOtherBytes(a_image, a, b_image, b, diff);
  return diff;
}

std::string Grouped(std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string DescribeChange(const LeagueChange& c) {
  const std::string team = "team " + Number(c.team);
  std::string place = team;
  if (c.player != 0) {
    place += " player " + Number(c.player);
    if (c.kind == ChangeKind::kValue && c.what != ChangeField::kPlayerName) {
      place += " (" + c.player_name + ")";
    }
  }
  switch (c.kind) {
    case ChangeKind::kValue:
      return place + " " + c.field + ": " + c.from + " -> " + c.to;
    case ChangeKind::kPlayerAdded:
      return place + ": " + c.player_name + " added";
    case ChangeKind::kPlayerRemoved:
      return place + ": " + c.player_name + " removed";
    case ChangeKind::kPlayerMoved:
      return c.player_name + " moved from " + place + " to team " + Number(c.to_team) + " player " +
             Number(c.to_player);
    case ChangeKind::kPicture: {
      const std::string slot = "slot " + Number(c.slot) + " picture: ";
      if (c.what == ChangeField::kSlotFile) {
        if (c.to.empty()) return slot + "choice of " + c.from + " undone";
        return slot + "replaced by " + c.to;
      }
      if (c.numeric) {
        return slot + "replaced (" + Grouped(std::stoull(c.from)) + " -> " +
               Grouped(std::stoull(c.to)) + " bytes)";
      }
      return slot + "replaced (" + Grouped(c.differ) + " bytes differ)";
    }
  }
  return {};
}

std::string DescribeOtherBytes(const LeagueDiff& diff) {
  return Grouped(diff.other_bytes) + (diff.other_bytes == 1 ? " byte differs" : " bytes differ") +
         " outside the fields the editor knows, the first at offset " +
         Grouped(diff.first_other_offset);
}

}  // namespace rinkedit
