#include "ui/store_rules.h"

#include "ui/field_text.h"
#include "ui/position_list.h"
#include "values/comment_filter.h"

namespace rinkedit {
namespace {

constexpr std::size_t kTeamNameLimit = layout::kTeamNameLength;  // 12
constexpr std::size_t kFranchiseLimit = 13;
constexpr std::size_t kCommentLimit = layout::kCommentTextLength;  // 29
constexpr std::size_t kPlayerNameLimit = 15;

}  // namespace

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
  return static_cast<std::uint8_t>(RoundAndClamp(value, 0, stat == 1 ? 254 : 255));
}

std::uint8_t StoredStatText(const QString& typed, int stat) {
  // StoredStat rounds again, which changes nothing, since a whole number rounds to itself: a
  // reading of 2.5 is 2 after both.
  return StoredStat(RoundHalfEven(LenientNumber(typed)), stat);
}

std::uint8_t StoredSkill(int entry) {
  return static_cast<std::uint8_t>(entry * 10);
}

std::uint8_t StoredFlags(const std::array<bool, kFlagBoxes>& boxes, std::uint8_t kept) {
  int flags = kept & kUnboxedFlag;
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) {
    if (boxes[bit]) flags |= 1 << bit;
  }
  return static_cast<std::uint8_t>(flags);
}

PositionChoices PositionChoicesFor(const Team& team, int p) {
  PositionChoices choices;
  int entries = kGoalkeeperCode;  // codes 0 to 4
  if (p == 1) {
    // The first player is never offered the goalkeeper entry.
  } else if (p == layout::kPlayersPerTeam ||
             team.player(p - 1).stat(kPositionStat) == kGoalkeeperCode) {
    // Inside the goalkeeper block, or its last place: a goalkeeper, whatever was stored.
    choices.codes = {kGoalkeeperCode};
    choices.forced = true;
    return choices;
  } else if (team.player(p + 1).stat(kPositionStat) == kGoalkeeperCode) {
    entries = kGoalkeeperCode + 1;  // just before the block: may join it
  }
  for (int code = 0; code < entries; ++code) choices.codes.push_back(code);
  return choices;
}

}  // namespace rinkedit
