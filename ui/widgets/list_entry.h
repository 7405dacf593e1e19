// Showing a stored value in a list that may have no entry for it.
#pragma once

#include <QComboBox>
#include <QString>

namespace rinkedit {

// Selects entry `index` of `list`. A stored value that the list has no entry
// for selects none and is shown as `stored` instead ("[150]"), with a tooltip
// saying so: the user sees it, and a store that skips a list with no
// selection keeps it.
void SelectEntry(QComboBox* list, int index, const QString& stored);

}  // namespace rinkedit
