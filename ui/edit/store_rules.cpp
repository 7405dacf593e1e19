/*
 * Turns typed text into stored values: text is cut to its field's limit, then uppercased or
 * filtered where the field needs it, and numbers are rounded and clamped.
 */
#include "ui/edit/store_rules.h"

#include "rom/league_rules.h"
#include "ui/edit/field_text.h"
#include "values/comment_filter.h"

namespace rinkedit {

std::string StoredTeamName(const QString& typed) {
  return UpperCased(StoredText(typed, kTeamNameLimit));
}

std::string StoredFranchise(const QString& typed) {
  return StoredText(typed, kFranchiseLimit);
}

std::string StoredComment(const QString& typed) {
  // Cut first, then filter: the filter keeps the length.
  return CommentFilter(StoredText(typed, kCommentLimit));
}

std::string StoredPlayerName(const QString& typed) {
  return UpperCased(StoredText(typed, kPlayerNameLimit));
}

std::uint8_t StoredStat(double value, int stat) {
  // The clamp comes before the cast: -5 becomes 0, where the cast alone would wrap it to 251.
  return static_cast<std::uint8_t>(RoundAndClamp(value, 0, StatLimit(stat)));
}

std::uint8_t StoredStatText(const QString& typed, int stat) {
  return StoredStat(RoundHalfEven(LenientNumber(typed)), stat);
}

}  // namespace rinkedit
