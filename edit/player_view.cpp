/*
 * Builds what the player page shows from a team, only reading it. ViewPlayer picks the layout by
 * IsGoalkeeper and pushes fields and lists in page order. Each list starts in List with nothing
 * selected and the stored byte as its unlisted text, and Add turns that into a selection once an
 * entry has the stored value.
 */
#include "edit/player_view.h"

#include <algorithm>

namespace rinkedit {
namespace {

// "07" for 7; a number of 100 or more whole, so reading the field back never changes it.
std::string TwoDigits(int value) {
  std::string number = std::to_string(value);
  if (value < 10) number.insert(0, 1, '0');  // not "0" + ...: GCC 12 warns of that falsely
  return number;
}

ListView List(int stat, std::string_view caption, int stored) {
  ListView list;
  list.stat = stat;
  list.caption = std::string(caption);
  list.selected = -1;
  list.unlisted = UnlistedText(stored);
  return list;
}

// Matching goes by value, not by place, since position codes need not follow the order of the
// list. The index is taken before the entry is appended: with 1 stored, the second name of a
// NamedList selects index 1 and clears "[1]". Entries and values grow together, so one index
// serves both.
void Add(ListView& list, std::string_view entry, int value, int stored) {
  if (value == stored) {
    list.selected = static_cast<int>(list.entries.size());
    list.unlisted.clear();
  }
  list.entries.emplace_back(entry);
  list.values.push_back(value);
}

// The entry number is itself the byte stored, so a stored byte of kRatingEntries or more matches
// none and stays unlisted.
ListView RatingList(int stat, bool goalkeeper, int stored) {
  ListView list = List(stat, StatCaption(stat, goalkeeper), stored);
  for (int entry = 0; entry < kRatingEntries; ++entry) {
    Add(list, RatingEntryText(entry), entry, stored);
  }
  return list;
}

template <std::size_t N>
ListView NamedList(int stat, std::string_view caption, const std::array<std::string_view, N>& names,
                   int stored) {
  ListView list = List(stat, caption, stored);
  for (std::size_t i = 0; i < N; ++i) Add(list, names[i], static_cast<int>(i), stored);
  return list;
}

// The codes the goalkeeper rule offers; a stored code not among them (player 1
// as a goalkeeper) is shown by its name, or as a byte, and kept.
ListView PositionList(const Team& team, int player) {
  const int stored = team.player(player).stat(kPositionStat);
  ListView list = List(kPositionStat, StatCaption(kPositionStat, false), stored);
  for (const int code : PositionChoicesFor(team, player).codes) {
    Add(list, PositionName(code), code, stored);
  }
  // The name replaces the bracketed number only while nothing is selected; a code without a name
  // keeps its brackets.
  if (list.selected < 0 && !PositionName(stored).empty()) list.unlisted = PositionName(stored);
  return list;
}

NumberFieldView Field(int stat, std::string_view caption, std::string text, bool enabled = true) {
  return {
      .stat = stat, .caption = std::string(caption), .text = std::move(text), .enabled = enabled};
}

}  // namespace

std::string UnlistedText(int value) {
  std::string text = std::to_string(value);
  text.insert(0, 1, '[');
  return text + ']';
}

PlayerView ViewPlayer(const Team& team, int number) {
  const Player& player = team.player(number);
  PlayerView view;
  view.goalkeeper = IsGoalkeeper(player);
  // Without a NUL, find gives npos and substr keeps the whole name.
  view.name = player.name.substr(0, player.name.find('\0'));
  view.number = number;
  view.count = team.player_count;
  const auto stat = [&player](int s) { return static_cast<int>(player.stat(s)); };

  view.fields.push_back(Field(1, StatCaption(1, false), std::to_string(stat(1))));
  view.fields.push_back(Field(2, StatCaption(2, false), std::to_string(stat(2))));
  // Stat 6 appears twice for a goalkeeper, as a two-digit number and as the style list; both read
  // the same byte.
  if (view.goalkeeper) {
    view.fields.push_back(Field(3, GoalkeeperFieldCaption(3), std::to_string(stat(3))));
    view.fields.push_back(Field(4, GoalkeeperFieldCaption(4), TwoDigits(stat(4))));
    view.fields.push_back(Field(5, GoalkeeperFieldCaption(5), std::to_string(stat(5))));
    view.fields.push_back(Field(6, GoalkeeperFieldCaption(6), TwoDigits(stat(6))));
    view.lists.push_back(
        NamedList(kStyleStat, StatCaption(kStyleStat, true), kStyleNames, stat(kStyleStat)));
  } else {
    // Stat 5 is disabled because it follows from stats 3 and 4; StoreStatByte writes it when
    // either is stored.
    for (int s = 3; s <= kSkaterSumStat; ++s) {
      view.fields.push_back(
          Field(s, StatCaption(s, false), std::to_string(stat(s)), s != kSkaterSumStat));
    }
    view.lists.push_back(RatingList(kFirstRatingStat, false, stat(kFirstRatingStat)));
  }
  // Starts one past the first rating stat, whose list the branch above has already added as style
  // or rating.
  for (int s = kFirstRatingStat + 1; s <= kLastRatingStat; ++s) {
    view.lists.push_back(RatingList(s, view.goalkeeper, stat(s)));
  }
  view.lists.push_back(PositionList(team, number));
  view.lists.push_back(
      NamedList(kHandStat, StatCaption(kHandStat, false), kHandNames, stat(kHandStat)));

  // Flag names depend on the layout, but the bits do not: box `bit` shows the same bit for skaters
  // and goalkeepers.
  const FlagBoxes boxes = FlagBoxesOf(player.stat(kFlagStat));
  for (int bit = 0; bit < kFlagBits; ++bit) {
    view.flags[static_cast<std::size_t>(bit)] = {
        .name = std::string(FlagName(bit, view.goalkeeper)),
        .checked = boxes[static_cast<std::size_t>(bit)],
        // The goalkeeper layout leaves only the first box to the user.
        .enabled = !view.goalkeeper || bit == 0};
  }
  return view;
}

}  // namespace rinkedit
