// The dialog that answers a ChoiceRequest (platform.h): a list under its label,
// and OK and Cancel. A choice of one entry is a list box: a click picks the
// entry, a double-click or Enter takes it. A choice of several is a list of
// check boxes: a click anywhere on an entry, or Space on it, ticks or clears
// that entry alone; Ctrl+A ticks every entry; a line under the list counts the
// ticks. OK is enabled while exactly the entries asked for are chosen.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/platform/platform.h"

namespace rinkedit {

// The entries chosen, ascending, or nothing when the dialog was cancelled.
std::optional<std::vector<int>> RunChoiceDialog(const ChoiceRequest& request, QWidget* parent);

}  // namespace rinkedit
