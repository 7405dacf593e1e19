// Change values…: one change (set, add, scale; rom/bulk_change.h) applied to
// the number and rating cells selected in the roster or the league table, as
// one undo step. Each value is stored as a cell edit stores it (a skater's
// stat 5 follows stats 3 and 4).
#pragma once

#include <QModelIndex>
#include <QString>
#include <utility>
#include <vector>

namespace rinkedit {

class ModelEditor;
class Platform;
class RosterModel;

// A cell of a team's roster model.
using RosterCell = std::pair<RosterModel*, QModelIndex>;

// Asks how to change the numeric cells among `cells` and stores the change.
// With no numeric cell among them, says what to select instead.
void ChangeSelectedValues(const std::vector<RosterCell>& cells, ModelEditor& editor,
                          Platform& platform);

}  // namespace rinkedit
