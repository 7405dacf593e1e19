/*
 * Compares two league models, and for ROMs the bytes behind them, and turns the differences into a
 * sorted list of changes and into sentences. Team fields are compared place by place, but players
 * are first aligned by name within each team; then leavers and arrivals are paired across the
 * league, and the resulting steps become changes. A Collector gathers changes under a team and
 * player key and sorts them once at the end. DiffRoms also counts bytes that differ outside the
 * places either model knows. Throughout, a is the side changed from and b the side changed to.
 */
#include "rom/league_diff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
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
  // The text needs exactly 8 bytes: the hash sign, six digits and the NUL that snprintf adds.
  std::snprintf(text.data(), text.size(), "#%02X%02X%02X", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
  return text.data();
}

// Cuts the text at its first NUL before quoting it. Without a NUL, find gives npos and substr
// keeps the whole text.
std::string Quote(const std::string& text) {
  return '"' + std::string(std::string_view(text).substr(0, text.find('\0'))) + '"';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, so a char above 127 must pass through unsigned
  // char first.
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
    // The index is the last part of the sort key, so changes with the same team and player keep
    // the order they were added in, although std::sort alone does not promise that. The call
    // empties the entries by moving them out, hence the && on the method.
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
  // The sort key is kept apart from the change because it can differ from the change's own
  // numbers: a picture is filed under kPictureOrder with its slot in place of the player.
  struct Entry {
    int team;
    int player;
    LeagueChange change;
  };
  std::vector<Entry> entries_;
};

// Adds a change of a team's field, filed under player 0 so that it sorts before the team's
// players. Equal texts add nothing, so callers may pass each field without comparing it first.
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

// Gives the fixed-length form used to compare team names. "AB" and "AB" with trailing blanks come
// out equal, and so do two long names that differ only after the cut.
std::string WrittenName(const std::string& name) {
  std::string written = name.substr(0, layout::kTeamNameLength);
  written.resize(layout::kTeamNameLength, ' ');
  return written;
}

void DiffTeamFields(const Team& a, const Team& b, int t, Collector& out) {
  // A name is written cut or blank-filled to 12 characters: names that write
  // the same are the same.
  if (WrittenName(a.name) != WrittenName(b.name)) {
    // The change carries the names as the models hold them, not the cut or filled forms that were
    // compared.
    out.Add(
        t, 0,
        {.what = ChangeField::kTeamName, .team = t, .field = "name", .from = a.name, .to = b.name});
  }
  Value(out, t, ChangeField::kFranchise, "franchise", a.franchise, b.franchise, false);
  for (int s = 1; s <= layout::kSkillCount; ++s) {
    // Comparing the numbers first avoids building three strings for each skill that did not
    // change.
    if (a.skill(s) == b.skill(s)) continue;
    Value(out, t, ChangeField::kSkill, "skill " + Number(s), Number(a.skill(s)), Number(b.skill(s)),
          true, s);
  }
  for (const int kit : {kHomeKit, kAwayKit}) {
    for (int e = 1; e <= layout::kEndpointCount; ++e) {
      if (a.colour(kit, e) == b.colour(kit, e)) continue;
      // Endpoints number all the section starts first, then all the ends. With 4 sections,
      // endpoint 6 gives (6 - 1) % 4 + 1 = 2 and lies past the starts, so it is "section 2 end".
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
  // A function's static is built on the first call and kept, so later calls pay nothing and the
  // returned reference stays valid.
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

// Lists the stats that differ between two slots already taken to be the same player. Place, name
// and captions all come from b's side, so a player who turned from skater to goalkeeper is
// described with the goalkeeper's captions. The caller passes the place in b as t and p.
void DiffStats(const Player& a, const Player& b, int t, int p, std::vector<LeagueChange>& out) {
  const bool goalkeeper = IsGoalkeeper(b);
  const auto& fields = StatFields()[goalkeeper ? 1 : 0];
  for (int s = 1; s <= layout::kStatCount; ++s) {
    if (a.stat(s) == b.stat(s)) continue;
    out.push_back({.what = ChangeField::kStat,
                   .team = t,
                   .player = p,
                   .player_name = b.name,
                   .number = s,
                   .field = fields[static_cast<std::size_t>(s - 1)],
                   .from = Number(a.stat(s)),
                   .to = Number(b.stat(s)),
                   .numeric = true,
                   .rating = IsRatingStat(s, goalkeeper)});
  }
}

// A rating byte as its list shows it: "82", or "[146]" for a byte no entry shows.
std::string RatingWords(const std::string& byte_text) {
  int byte = 0;
  const char* end = byte_text.data() + byte_text.size();
  // Text that is not wholly a number, or is negative, is returned as it stands, so that the words
  // still show what was stored.
  if (std::from_chars(byte_text.data(), end, byte).ptr != end || byte < 0) return byte_text;
  return byte < kRatingEntries ? Number(RatingShown(byte)) : "[" + byte_text + "]";
}

// "82 -> 87"; "41 -> 41 (byte 1 -> 2)" where two entries read the same.
std::string RatingChange(const LeagueChange& c) {
  const std::string from = RatingWords(c.from);
  const std::string to = RatingWords(c.to);
  std::string words = from + " -> " + to;
  if (from == to) words += " (byte " + c.from + " -> " + c.to + ")";
  return words;
}

// The last named slot of a team: its roster, as the players are matched.
int LastNamed(const Team& team) {
  for (int p = kPlayers; p >= 1; --p) {
    if (!team.player(p).name.empty()) return p;
  }
  return 0;
}

using Kind = RosterStep::Kind;

// The cheapest walk through both rosters: a kept name costs nothing, a slot
// replaced 3, a slot left or come 2, so that a rename is one step but a
// player who moved down past others is one left and one come, not a
// rename of every slot in between.
std::vector<RosterStep> Align(const Team& a, const Team& b) {
  const int la = LastNamed(a);
  const int lb = LastNamed(b);
  constexpr int kReplace = 3;
  constexpr int kOneSide = 2;
  std::array<std::array<int, kPlayers + 1>, kPlayers + 1> cost{};  // of a[i..] against b[j..]
  const auto at = [&cost](int x, int y) -> int& {
    return cost[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  };
  // Positions in the table count from 0 and slots from 1. Two unnamed slots compare equal here, so
  // they are kept, not replaced.
  const auto same = [&](int i, int j) { return a.player(i + 1).name == b.player(j + 1).name; };
  // Filled from the end backwards, since each cell reads the cells one further on in a, in b and
  // in both.
  for (int i = la; i >= 0; --i) {
    for (int j = lb; j >= 0; --j) {
      if (i == la || j == lb) {
        // Once one roster has run out, each slot remaining in the other can only have left or
        // come, at 2 apiece; where both have run out the cost is 0.
        at(i, j) = kOneSide * ((la - i) + (lb - j));
      } else {
        at(i, j) = std::min({(same(i, j) ? 0 : kReplace) + at(i + 1, j + 1),
                             kOneSide + at(i + 1, j), kOneSide + at(i, j + 1)});
      }
    }
  }
  std::vector<RosterStep> steps;
  int i = 0;
  int j = 0;
  while (i < la || j < lb) {
    // Each test asks whether its step explains the cost of this cell. Where several do, the order
    // decides: kept, then replaced, then left, then came. Changing the order would change which of
    // several equally cheap walks is reported.
    if (i < la && j < lb && same(i, j) && at(i, j) == at(i + 1, j + 1)) {
      // The increments both advance the walk and turn the position counted from 0 into a slot
      // counted from 1.
      steps.push_back({.kind = Kind::kKept, .a_slot = ++i, .b_slot = ++j});
    } else if (i < la && j < lb && at(i, j) == kReplace + at(i + 1, j + 1)) {
      steps.push_back({.kind = Kind::kReplaced, .a_slot = ++i, .b_slot = ++j});
    } else if (i < la && (j == lb || at(i, j) == kOneSide + at(i + 1, j))) {
      steps.push_back({.kind = Kind::kLeft, .a_slot = ++i});
    } else {
      // Reached with j below lb: either a has run out, or none of the other steps gives the cell's
      // cost.
      steps.push_back({.kind = Kind::kCame, .b_slot = ++j});
    }
  }
  return steps;
}

struct Place {
  int team;
  int slot;
};

// A name that left a place and one that came to another are one player who
// moved, matched first to first in team and roster order.
void MatchMoves(const EditorModel& a, const EditorModel& b, RosterSteps& teams) {
  const auto named = [](const EditorModel& model, int t, int slot) {
    return !model.team(t).player(slot).name.empty();
  };
  // The keys are views of the names inside b, which must stay unchanged while the map is in use.
  // Places are added in team and step order, which gives the first to first matching.
  std::map<std::string_view, std::vector<Place>> arrived;
  for (int t = 1; t <= kTeams; ++t) {
    for (const RosterStep& step : teams[static_cast<std::size_t>(t - 1)]) {
      if ((step.kind == Kind::kCame || step.kind == Kind::kReplaced) && named(b, t, step.b_slot)) {
        arrived[b.team(t).player(step.b_slot).name].push_back({t, step.b_slot});
      }
    }
  }
  // Two maps are needed because a slot number in a and the same number in b are different places.
  std::map<std::pair<int, int>, Place> came_from;  // (team, b slot) -> where in a
  std::map<std::pair<int, int>, Place> left_to;    // (team, a slot) -> where in b
  for (int t = 1; t <= kTeams; ++t) {
    for (const RosterStep& step : teams[static_cast<std::size_t>(t - 1)]) {
      if ((step.kind != Kind::kLeft && step.kind != Kind::kReplaced) || !named(a, t, step.a_slot)) {
        continue;
      }
      const auto found = arrived.find(a.team(t).player(step.a_slot).name);
      if (found == arrived.end() || found->second.empty()) continue;
      const Place to = found->second.front();
      // Each arrival is used once: with two arrivals of one name and three leavers, the third
      // leaver stays unpaired and is reported as removed. The place was copied out above, before
      // this erase ends the element's life.
      found->second.erase(found->second.begin());
      left_to[{t, step.a_slot}] = to;
      came_from[{to.team, to.slot}] = {t, step.a_slot};
    }
  }
  // A replaced slot with a side that moved is that side's step and the
  // other's, in place. A slot left or come alone, before a player who stays
  // in the team, moved that player and those after it.
  for (int t = 1; t <= kTeams; ++t) {
    struct Walked {
      RosterStep step;
      // Set on both halves of a split replaced slot. They exchange one player for another in the
      // same slot, so they push no one up or down.
      bool in_place = false;
    };
    std::vector<Walked> walked;
    for (const RosterStep& step : teams[static_cast<std::size_t>(t - 1)]) {
      // A step that came has no slot in a, and one that left has none in b, so the lookup is
      // skipped for the side that is absent.
      const auto to = step.kind == Kind::kCame ? left_to.end() : left_to.find({t, step.a_slot});
      const auto from =
          step.kind == Kind::kLeft ? came_from.end() : came_from.find({t, step.b_slot});
      const bool moved_out = to != left_to.end();
      const bool moved_in = from != came_from.end();
      // Replaced steps stay whole when neither side moved, and are later worded as a rename, an
      // addition or a removal.
      if (step.kind == Kind::kKept || (!moved_out && !moved_in)) {
        walked.push_back({step});
        continue;
      }
      const bool in_place = step.kind == Kind::kReplaced;
      if (step.kind != Kind::kCame) {
        // Both halves are made even if only one side moved. If A went to another team and B, new
        // to the league, took slot 5, the left half carries A's new place and the came half
        // reports B as added to slot 5.
        RosterStep left{.kind = Kind::kLeft, .a_slot = step.a_slot};
        if (moved_out) {
          left.other_team = to->second.team;
          left.other_slot = to->second.slot;
        }
        walked.push_back({left, in_place});
      }
      if (step.kind != Kind::kLeft) {
        RosterStep came{.kind = Kind::kCame, .b_slot = step.b_slot};
        if (moved_in) {
          came.other_team = from->second.team;
          came.other_slot = from->second.slot;
        }
        walked.push_back({came, in_place});
      }
    }
    // Walks backwards so that each step knows whether a kept or replaced slot follows it. From A,
    // B, C to A, C the step for B shifts, because C moves up; from A, B, C to A, B the step for C
    // does not, because no one follows.
    bool stays_after = false;
    for (std::size_t k = walked.size(); k-- > 0;) {
      RosterStep& step = walked[k].step;
      if (step.kind == Kind::kKept || step.kind == Kind::kReplaced) {
        stays_after = true;
      } else if (!walked[k].in_place) {
        step.shifts = stays_after;
      }
    }
    std::vector<RosterStep>& steps = teams[static_cast<std::size_t>(t - 1)];
    steps.clear();
    for (const Walked& w : walked) steps.push_back(w.step);
  }
}

// Turns one step into zero or more changes, appended to out. The step must come from MatchRosters
// on the same two models, as its slots index both.
void AddChangesOfStep(const EditorModel& a, const EditorModel& b, int t, const RosterStep& step,
                      std::vector<LeagueChange>& out) {
  // Slot 1 only gives the reference something to bind to when the step has no slot on that side;
  // the matching case below does not read it.
  const Player& pa = a.team(t).player(step.kind == Kind::kCame ? 1 : step.a_slot);
  const Player& pb = b.team(t).player(step.kind == Kind::kLeft ? 1 : step.b_slot);
  switch (step.kind) {
    case Kind::kKept:
      DiffStats(pa, pb, t, step.b_slot, out);
      return;
    case Kind::kReplaced:
      // At most one side is unnamed here, as two unnamed slots compare equal and are kept. An
      // added or removed player is one change, without a list of stats.
      if (pa.name.empty()) {
        out.push_back({.kind = ChangeKind::kPlayerAdded,
                       .team = t,
                       .player = step.b_slot,
                       .player_name = pb.name});
      } else if (pb.name.empty()) {
        out.push_back({.kind = ChangeKind::kPlayerRemoved,
                       .team = t,
                       .player = step.b_slot,
                       .player_name = pa.name});
      } else {
        out.push_back({.what = ChangeField::kPlayerName,
                       .team = t,
                       .player = step.b_slot,
                       .player_name = pb.name,
                       .field = "name",
                       .from = pa.name,
                       .to = pb.name});
        DiffStats(pa, pb, t, step.b_slot, out);
      }
      return;
    case Kind::kLeft:
      if (step.other_team != 0) {
        // A move is reported once, from the side left, under the old place. The stats that changed
        // on the way are filed under the new place in b, so they may sort far from the move
        // itself.
        out.push_back({.kind = ChangeKind::kPlayerMoved,
                       .team = t,
                       .player = step.a_slot,
                       .player_name = pa.name,
                       .to_team = step.other_team,
                       .to_player = step.other_slot});
        DiffStats(pa, b.team(step.other_team).player(step.other_slot), step.other_team,
                  step.other_slot, out);
      } else if (step.shifts || !pa.name.empty()) {
        out.push_back({.kind = ChangeKind::kPlayerRemoved,
                       .team = t,
                       .player = step.a_slot,
                       .player_name = pa.name,
                       .shifts = step.shifts});
      }
      return;
    case Kind::kCame:
      // An arrival with another team set is the far end of a move, which the step that left
      // already reports.
      if (step.other_team == 0 && (step.shifts || !pb.name.empty())) {
        out.push_back({.kind = ChangeKind::kPlayerAdded,
                       .team = t,
                       .player = step.b_slot,
                       .player_name = pb.name,
                       .shifts = step.shifts});
      }
      return;
  }
}

void DiffPlayers(const EditorModel& a, const EditorModel& b, Collector& out) {
  const RosterSteps teams = MatchRosters(a, b);
  std::vector<LeagueChange> changes;
  for (int t = 1; t <= kTeams; ++t) {
    for (const RosterStep& step : teams[static_cast<std::size_t>(t - 1)]) {
      changes.clear();
      AddChangesOfStep(a, b, t, step, changes);
      for (LeagueChange& change : changes) {
        // Filed under the change's own place and not the step's: the stats of a moved player
        // belong to the team and slot he moved to.
        const int team = change.team;
        const int player = change.player;
        out.Add(team, player, std::move(change));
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
    // The extra byte counts the one that ends the text as known too.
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
    // Both spans must reach to last, since memcmp and the loop below index them without a check.
    // DiffOtherBytes cuts its ranges to the smaller image for this.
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
    // The offset is taken only while the count is still 0. It is the lowest one because the calls
    // come in rising order of offsets.
    if (diff.other_bytes++ == 0) diff.first_other_offset = i;
  });
}

void DiffOtherBytes(const RomImage& a_image, const EditorModel& a, const RomImage& b_image,
                    const EditorModel& b, LeagueDiff& diff) {
  std::vector<Span> spans;
  // Room for 9 ranges per team from each of the two models, one per picture slot, and the 4 fixed
  // areas added below.
  spans.reserve(2 * kTeams * 9 + layout::kSlotCount + 4);
  KnownSpans(a, spans);
  // Both models' places are left out of the count, so a field that sits elsewhere in b is not
  // counted as other bytes at either place.
  KnownSpans(b, spans);
  spans.push_back(
      {layout::kTeamNameArea, layout::kTeamNameArea + kTeams * layout::kTeamNameStride});
  spans.push_back({layout::kLogoAreaStart, layout::kLogoAreaEnd});
  spans.push_back({layout::kTeamRecords, layout::kPlayerListTable + kTeams * 4});
  spans.push_back({layout::kFreeAreaStart, layout::kFreeAreaEnd});
  for (const SlotEntry& slot : SlotTable()) spans.push_back({slot.start, slot.end});
  std::sort(spans.begin(), spans.end());
  const std::size_t size = std::min(a_image.size(), b_image.size());
  // Sweeps the gaps between the sorted ranges; at is the highest end seen so far. With ranges 10
  // to 20, 15 to 18 and 30 to 40 it compares 0 to 10 and 20 to 30, and the max keeps the nested
  // range from pulling it back to 18. Bytes past the end of the smaller image are not compared.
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
      // Compares lengths as well as contents, so a logo that only moved to another offset is no
      // change. For logos the change carries the two sizes, and numeric marks them as such for
      // DescribeChange.
      if (std::equal(x.begin(), x.end(), y.begin(), y.end())) continue;
      change.from = std::to_string(x.size());
      change.to = std::to_string(y.size());
      change.numeric = true;
    } else {
      // Stops at the slot's capacity or its end, whichever comes first. Such a picture has no
      // sizes to report, so the differing bytes are counted instead.
      const std::size_t end = std::min(entry.start + SlotCapacity(entry.slot), entry.end);
      ForEachDiffering(a_image.bytes(), b_image.bytes(), entry.start, end,
                       [&change](std::size_t) { ++change.differ; });
      if (change.differ == 0) continue;
    }
    out.Add(kPictureOrder, entry.slot, std::move(change));
  }
}

}  // namespace

// Runs in two passes: every team is aligned on its own first, because MatchMoves looks for a
// leaver among the arrivals of all teams.
RosterSteps MatchRosters(const EditorModel& a, const EditorModel& b) {
  RosterSteps teams;
  for (int t = 1; t <= kTeams; ++t) {
    teams[static_cast<std::size_t>(t - 1)] = Align(a.team(t), b.team(t));
  }
  MatchMoves(a, b, teams);
  return teams;
}

std::vector<LeagueChange> ChangesOfStep(const EditorModel& a, const EditorModel& b, int team,
                                        const RosterStep& step) {
  std::vector<LeagueChange> changes;
  AddChangesOfStep(a, b, team, step, changes);
  return changes;
}

// Works from the models alone, so a picture counts as changed when the file chosen for its slot
// differs; DiffRoms compares the picture bytes instead.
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

// Each model must belong to the image passed with it, since its offsets are used to find logos and
// known fields in that image.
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
    // A comma goes in wherever a multiple of 3 digits remains: in 1234567 that is before the 2 and
    // the 5, giving 1,234,567. The test for 0 keeps 123 from starting with a comma.
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

namespace {

// Needed for insertions and deletions that shift others, the cases where a slot without a name is
// still reported.
std::string WhoInSlot(const LeagueChange& c) {
  return c.player_name.empty() ? "a player without a name" : c.player_name;
}

}  // namespace

std::string DescribeChange(const LeagueChange& c) {
  const std::string team = "team " + Number(c.team);
  std::string place = team;
  if (c.player != 0) {
    place += " player " + Number(c.player);
    // The name is left out for a rename, whose old and new names follow anyway, and for added,
    // removed and moved players, whose sentences name them.
    if (c.kind == ChangeKind::kValue && c.what != ChangeField::kPlayerName) {
      place += " (" + c.player_name + ")";
    }
  }
  switch (c.kind) {
    case ChangeKind::kValue:
      if (c.rating) return place + " " + c.field + ": " + RatingChange(c);
      return place + " " + c.field + ": " + c.from + " -> " + c.to;
    case ChangeKind::kPlayerAdded:
      if (c.shifts)
        return "inserted " + WhoInSlot(c) + " at slot " + Number(c.player) + " of " + team;
      return place + ": " + c.player_name + " added";
    case ChangeKind::kPlayerRemoved:
      if (c.shifts) {
        return "deleted " + WhoInSlot(c) + " from slot " + Number(c.player) + " of " + team;
      }
      return place + ": " + c.player_name + " removed";
    case ChangeKind::kPlayerMoved:
      return c.player_name + " moved from " + place + " to team " + Number(c.to_team) + " player " +
             Number(c.to_player);
    case ChangeKind::kPicture: {
      const std::string slot = "slot " + Number(c.slot) + " picture: ";
      if (c.what == ChangeField::kSlotFile) {
        // An empty file name in b means that no picture is chosen there any more, so the file
        // named is the one from a.
        if (c.to.empty()) return slot + "choice of " + c.from + " undone";
        return slot + "replaced by " + c.to;
      }
      if (c.numeric) {
        // std::stoull throws on text that is not a number, so a picture change marked numeric must
        // carry its sizes as digits, as DiffPictures writes them.
        return slot + "replaced (" + Grouped(std::stoull(c.from)) + " -> " +
               Grouped(std::stoull(c.to)) + " bytes)";
      }
      return slot + "replaced (" + Grouped(c.differ) + " bytes differ)";
    }
  }
  return {};
}

// Meant for a diff whose other_bytes is above 0, since the first offset is set only when a
// differing byte is found.
std::string DescribeOtherBytes(const LeagueDiff& diff) {
  return Grouped(diff.other_bytes) + (diff.other_bytes == 1 ? " byte differs" : " bytes differ") +
         " outside the fields the editor knows, the first at offset " +
         Grouped(diff.first_other_offset);
}

}  // namespace rinkedit
