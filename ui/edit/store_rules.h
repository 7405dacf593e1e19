// The window's texts into the league's store rules (rom/store_rules.h): a
// field's text becomes the model's bytes (ui/edit/field_text.h), a typed
// number is read leniently, and the core's rule stores it. Shared by every view
// that edits a value (the team and player pages, the roster table), so that the
// same input always stores the same bytes. None of them touches the model.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "edit/typed_text.h"
#include "rom/store_rules.h"
#include "ui/edit/field_text.h"

namespace rinkedit {

inline std::string StoredTeamName(const QString& typed) {
  return StoredTeamName(StoredText(typed));
}
inline std::string StoredFranchise(const QString& typed) {
  return StoredFranchise(StoredText(typed));
}
inline std::string StoredComment(const QString& typed) {
  return StoredComment(StoredText(typed));
}
inline std::string StoredPlayerName(const QString& typed) {
  return StoredPlayerName(StoredText(typed));
}

// A number typed into a stat field: the lenient reading, then StoredStat.
inline std::uint8_t StoredStatText(const QString& typed, int stat) {
  return StoredStat(RoundHalfEven(LenientNumber(typed)), stat);
}

}  // namespace rinkedit
