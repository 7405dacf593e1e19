// The entries of the position list cb_POS: a text and the position code as
// item data. Code 5 makes a player a goalkeeper.
#pragma once

#include <QComboBox>
#include <QString>

namespace rinkedit {

inline constexpr int kGoalkeeperCode = 5;

// "0 - Center" ... "5 - Goalkeeper"; an empty text for any other code.
QString PositionText(int code);
void AddPosition(QComboBox* list, int code);

}  // namespace rinkedit
