// One change applied to many values at once: set each to N, add N (N may be
// negative) or scale each by P percent, on the values as the pages show
// them. Results are rounded half to even and kept within the value's
// limits, as the store rules keep a typed number: a stat byte within 0 to
// StatLimit(stat); a rating within its list, as the rating its cell shows.
#pragma once

#include <cstdint>

#include "rom/editor_model.h"

namespace rinkedit {

enum class BulkOperation { kSet, kAdd, kScale };

struct BulkChange {
  BulkOperation operation = BulkOperation::kSet;
  int amount = 0;  // N, or P for a scale
  friend bool operator==(const BulkChange&, const BulkChange&) = default;
};

// What `value` becomes, within 0 to `most`.
int ChangedValue(int value, const BulkChange& change, int most);

// What stat `stat` of `player` holds after `change`. A number changes as it
// is stored. A rating (rom/league_rules.h, IsRatingStat) changes as its list
// shows it: the rating shown is set, added to or scaled, and the byte becomes
// the first entry that reads the rating nearest the result, within the list
// (40 to 99), or stays where it reads that rating already (two entries can
// read the same). A rating byte that no entry reads keeps its byte under add
// and scale, which have no rating to start from, and takes the entry under set.
std::uint8_t BulkChanged(const Player& player, int stat, const BulkChange& change);

}  // namespace rinkedit
