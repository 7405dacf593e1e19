// What the player page shows of one player, for any front end: the layout
// its position code chooses (a skater's or a goalkeeper's), each number
// field's caption and text, each list's entries and the entry selected (or the
// stored byte it has no entry for, shown as "[150]"), and the seven flag
// boxes. Showing stores nothing.
//
// The skater layout shows stats 1 to 5 as numbers (stat 5, the sum of stats 3
// and 4, only shown) and stats 6 to 10 as ratings; the goalkeeper layout shows
// stats 1 and 2, then "Goalie 3" to "Goalie 6" (stats 4 and 6 in two digits),
// stat 6 also as the style, stats 7 to 10 as ratings, and only the first flag
// box to change. The position list offers what the goalkeeper rule allows
// (rom/league_rules.h: PositionChoicesFor).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rom/editor_model.h"
#include "rom/league_rules.h"

namespace rinkedit {

struct NumberFieldView {
  int stat = 0;
  std::string caption;  // "Stat 1", "Goalie 4"
  std::string text;     // "7", or "07" for a goalkeeper's stats 4 and 6
  bool enabled = true;
};

struct ListView {
  int stat = 0;
  std::string caption;               // "Shot", "Glove", "Position", "Style"
  std::vector<std::string> entries;  // as the list shows them
  std::vector<int> values;           // the byte each entry stores
  int selected = -1;                 // the entry shown; -1: none, see `unlisted`
  std::string unlisted;              // the stored byte no entry has: "[150]"
  bool enabled = true;
};

struct FlagView {
  std::string name;  // "SCR1" (a goalkeeper's "N/S"), ..., "CHK"
  bool checked = false;
  bool enabled = true;
};

struct PlayerView {
  bool goalkeeper = false;
  std::string name;                     // the model's bytes, up to a NUL
  int number = 0;                       // 1..32
  int count = 0;                        // the team's players, as the spinner counts them
  std::vector<NumberFieldView> fields;  // the layout's number fields, in page order
  std::vector<ListView> lists;          // ratings (or the style and ratings), position, hand
  std::array<FlagView, kFlagBits> flags;
};

PlayerView ViewPlayer(const Team& team, int player);

// How a list shows a stored byte it has no entry for: "[150]".
std::string UnlistedText(int value);

}  // namespace rinkedit
