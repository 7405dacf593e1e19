// Change values… on the cells selected in the Roster or League table, for
// every front end: which of them it changes (the number and rating cells), how the front end's
// dialog says they are read and what a change would do, and the change stored as one step
// (rom/bulk_change.h: ratings as their cells show them). Each value is stored as a cell edit stores
// it: a skater's stat 5 follows stats 3 and 4.
#pragma once

#include <string>
#include <vector>

#include "edit/model_edits.h"
#include "rom/bulk_change.h"
#include "rom/editor_model.h"

namespace rinkedit {

// A selected cell: a player and a column of the Roster table (edit/roster_cells.h).
struct ValueCell {
  int team = 1;
  int player = 1;
  int column = 0;
};

// The number and rating cells among `cells`, which Change values changes.
std::vector<ValueCell> ChangeableCells(const EditorModel& model,
                                       const std::vector<ValueCell>& cells);

// What a front end says when the selection holds no such cell.
inline constexpr const char* kNoValuesToChange =
    "Select cells of number or rating columns (the stats and ratings) to change them.";

// How the values are read, where ratings are among them ("Ratings change as
// their cells show them (40 to 99): ..."); empty otherwise.
std::string BulkReadingNote(const EditorModel& model, const std::vector<ValueCell>& values);

// What `change` would do to `values`: how many it alters, and the first it
// alters as its cell reads before and after ("team 2 player 3 Shot: 82 ->
// 87"; empty when it alters none).
struct BulkChangePreview {
  int altered = 0;
  std::string first;
};
BulkChangePreview PreviewBulkChange(const EditorModel& model, const std::vector<ValueCell>& values,
                                    const BulkChange& change);
// "3 of the 5 selected values change, the first: team 2 player 3 Shot: 82 -> 87".
std::string DescribeBulkPreview(int altered, int selected, const std::string& first);

// Stores `change` on `values` as one step ("change 3 values"), each value
// worked out from the model as it was. True when the model changed.
bool ApplyBulkChange(ModelEdits& edits, const std::vector<ValueCell>& values,
                     const BulkChange& change);

}  // namespace rinkedit
