/*
 * Applies one set, add or scale to a value in 64-bit arithmetic and clamps it before narrowing.
 * BulkChanged uses that directly for plain stats, but for ratings it converts the byte to the
 * rating shown, changes that and looks up an entry again.
 */
#include "rom/bulk_change.h"

#include <algorithm>
#include <cstdint>

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

// numerator / 100, rounded half to even, in whole numbers.
std::int64_t PercentHalfEven(std::int64_t numerator) {
  std::int64_t quotient = numerator / 100;
  std::int64_t remainder = numerator % 100;
  if (remainder < 0) {  // floor division
    remainder += 100;
    --quotient;
  }
  // An exact half goes to the even neighbour: 25 scaled by 50 gives 1250 and stays 12, while 27
  // gives 1350 and becomes 14.
  if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) ++quotient;
  return quotient;
}

}  // namespace

int ChangedValue(int value, const BulkChange& change, int most) {
  std::int64_t result = value;
  switch (change.operation) {
    case BulkOperation::kSet:
      result = change.amount;
      break;
    case BulkOperation::kAdd:
      result = static_cast<std::int64_t>(value) + change.amount;
      break;
    case BulkOperation::kScale:
      result = PercentHalfEven(static_cast<std::int64_t>(value) * change.amount);
      break;
  }
  return static_cast<int>(std::clamp<std::int64_t>(result, 0, most));
}

std::uint8_t BulkChanged(const Player& player, int stat, const BulkChange& change) {
  const std::uint8_t byte = player.stat(stat);
  if (!IsRatingStat(stat, IsGoalkeeper(player))) {
    return static_cast<std::uint8_t>(ChangedValue(byte, change, StatLimit(stat)));
  }
  const int highest = RatingShown(kRatingEntries - 1);
  if (byte >= kRatingEntries) {
    if (change.operation != BulkOperation::kSet) return byte;
    // A set ignores the old value, so the 0 passed here has no effect.
    return static_cast<std::uint8_t>(RatingEntryNearest(ChangedValue(0, change, highest)));
  }
  const int shown = RatingShown(byte);
  const int rating = ChangedValue(shown, change, highest);
  // Ratings are compared, not entries, so a byte does not move to another entry that reads the
  // same.
  if (RatingShown(RatingEntryNearest(rating)) == shown) return byte;
  return static_cast<std::uint8_t>(RatingEntryNearest(rating));
}

}  // namespace rinkedit
