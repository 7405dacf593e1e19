// One change applied to many values at once: set each to N, add N (N may be
// negative) or scale each by P percent. Results are rounded half to even and
// kept within the value's limits, as the store rules keep a typed number: a
// stat byte within 0 to StatLimit(stat), a rating within its list's entries.
#pragma once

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

// The most stat `stat` of `player` holds after a bulk change: the last rating
// entry for a rating (stats 6 to 10 of a skater, 7 to 10 of a goalkeeper), or
// StatLimit(stat).
int BulkLimit(const Player& player, int stat);

}  // namespace rinkedit
