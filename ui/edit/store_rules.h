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

// What a text typed into `field` stores, by `rule` (one of the above), and the
// core's note of what the rule changed of it (rom/store_rules.h) as the status
// bar shows it; the note is empty when it was stored as typed.
struct StoredWithNote {
  std::string stored;
  QString note;
};
inline StoredWithNote StoredAndNoted(std::string_view field, const QString& typed,
                                     std::string (*rule)(std::string_view)) {
  const std::string given = StoredText(typed);
  std::string stored = rule(given);
  const std::string note = TextNote(field, given, stored);
  return {std::move(stored), QString::fromLatin1(note.data(), static_cast<qsizetype>(note.size()))};
}

// The core's note of a number typed into `field` and stored as `stored`
// (edit/typed_text.h): clamped, or no number at all.
inline QString TypedNumberNote(std::string_view field, const QString& typed, int stored) {
  return QString::fromStdString(TypedNumberNote(field, typed.toStdString(), stored));
}

}  // namespace rinkedit
