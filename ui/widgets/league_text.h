// The league's words (rom/league_rules.h) as the window's texts, and the lists
// that offer them.
#pragma once

#include <QComboBox>
#include <QString>
#include <string_view>

#include "rom/league_rules.h"

namespace rinkedit {

inline QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "0 - Center" ... "5 - Goalkeeper"; an empty text for any other code.
inline QString PositionText(int code) {
  return Latin(PositionName(code));
}
// An entry of the position list cb_POS: the text and the code as item data.
inline void AddPosition(QComboBox* list, int code) {
  list->addItem(PositionText(code), code);
}

inline QString StatText(int stat, bool goalkeeper) {
  return Latin(StatCaption(stat, goalkeeper));
}

inline QString FlagText(int bit, bool goalkeeper) {
  return Latin(FlagName(bit, goalkeeper));
}

// How a rating list shows entry `entry`: "40" ... "99".
inline QString RatingText(int entry) {
  return QString::number(RatingShown(entry));
}

}  // namespace rinkedit
