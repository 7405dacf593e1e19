/*
 * Previews and applies one bulk change to a selection of player values. ChangeableCells narrows a
 * selection to its number and rating cells; PreviewBulkChange and ApplyBulkChange expect such a
 * list and do not filter it again. Both get the new byte from BulkChanged, so they agree on what
 * changes while the model stays the same between them. Stores go through StoreStatByte inside one
 * ModelEdits::Group, so that undo takes the whole change back at once.
 */
#include "edit/bulk_values.h"

#include "edit/player_stores.h"
#include "edit/player_view.h"
#include "edit/roster_cells.h"
#include "edit/step_names.h"
#include "rom/league_rules.h"

namespace rinkedit {
namespace {

const Player& PlayerOf(const EditorModel& model, const ValueCell& cell) {
  return model.team(cell.team).player(cell.player);
}

// The kind is asked for each cell, not once for a column, because it also depends on whether the
// player is a goalkeeper.
bool IsRating(const EditorModel& model, const ValueCell& cell) {
  return RosterCellKind(cell.column, IsGoalkeeper(PlayerOf(model, cell))) == RosterCell::kRating;
}

int StoredOf(const EditorModel& model, const ValueCell& cell) {
  return PlayerOf(model, cell).stat(RosterColumnStat(cell.column));
}

// A byte as a cell of the value's column reads it: a rating as its list shows
// it, a number as stored.
std::string CellText(const EditorModel& model, const ValueCell& cell, int byte) {
  if (!IsRating(model, cell)) return std::to_string(byte);
  // Bytes from kRatingEntries up have no entry in the list, so RatingShown is not asked for them.
  return byte < kRatingEntries ? std::to_string(RatingShown(byte)) : UnlistedText(byte);
}

}  // namespace

std::vector<ValueCell> ChangeableCells(const EditorModel& model,
                                       const std::vector<ValueCell>& cells) {
  std::vector<ValueCell> values;
  for (const ValueCell& cell : cells) {
    const Player& player = PlayerOf(model, cell);
    const RosterCell kind = RosterCellKind(cell.column, IsGoalkeeper(player));
    if (kind == RosterCell::kNumber || kind == RosterCell::kRating) values.push_back(cell);
  }
  return values;
}

std::string BulkReadingNote(const EditorModel& model, const std::vector<ValueCell>& values) {
  int ratings = 0;
  int unlisted = 0;
  for (const ValueCell& cell : values) {
    if (!IsRating(model, cell)) continue;
    ++ratings;
    if (StoredOf(model, cell) >= kRatingEntries) ++unlisted;
  }
  if (ratings == 0) return {};
  std::string note = "Ratings change as their cells show them (";
  note.append(std::to_string(RatingShown(0)))
      .append(" to ")
      .append(std::to_string(RatingShown(kRatingEntries - 1)))
      .append("): each takes the entry that reads the result, or the nearest within the list.");
  if (unlisted == 1) note.append(" 1 rating whose byte no entry reads keeps it unless set.");
  if (unlisted > 1) {
    note.append(" ")
        .append(std::to_string(unlisted))
        .append(" ratings whose byte no entry reads keep it unless set.");
  }
  return note;
}

BulkChangePreview PreviewBulkChange(const EditorModel& model, const std::vector<ValueCell>& values,
                                    const BulkChange& change) {
  BulkChangePreview preview;
  for (const ValueCell& cell : values) {
    const Player& player = PlayerOf(model, cell);
    const int stat = RosterColumnStat(cell.column);
    const int stored = player.stat(stat);
    const int changed = BulkChanged(player, stat, change);
    if (changed == stored) continue;
    // The test sees the count before this cell is added, so only the first altered cell writes its
    // text while the later ones are just counted.
    if (preview.altered++ == 0) {
      preview.first.append("team ")
          .append(std::to_string(cell.team))
          .append(" player ")
          .append(std::to_string(cell.player))
          .append(" ")
          .append(StatCaption(stat, IsGoalkeeper(player)))
          .append(": ")
          .append(CellText(model, cell, stored))
          .append(" -> ")
          .append(CellText(model, cell, changed));
    }
  }
  return preview;
}

std::string DescribeBulkPreview(int altered, int selected, const std::string& first) {
  std::string text = std::to_string(altered);
  text.append(" of the ").append(std::to_string(selected)).append(" selected values change");
  if (!first.empty()) text.append(", the first: ").append(first);
  return text;
}

bool ApplyBulkChange(ModelEdits& edits, const std::vector<ValueCell>& values,
                     const BulkChange& change) {
  // Every value from the model as it was: a stored one changes others (a
  // skater's stat 5).
  std::vector<int> stored_before;
  // Entry i belongs to values[i], as in stored_before. If a skater's stats 3 and 4 are 10 and 20,
  // storing 15 in stat 3 first would move stat 5 from 30 to 35 before its own cell was worked out.
  // A cell listed twice is likewise changed once, not twice over.
  std::vector<int> changed;
  for (const ValueCell& cell : values) {
    stored_before.push_back(StoredOf(edits.model(), cell));
    changed.push_back(
        BulkChanged(PlayerOf(edits.model(), cell), RosterColumnStat(cell.column), change));
  }
  const BulkChangePreview preview = PreviewBulkChange(edits.model(), values, change);
  if (preview.altered == 0) return false;
  // The group needs its name when it opens, so the count comes first. It closes on return; if a
  // store throws, its destructor takes back the stores already made.
  const ModelEdits::Group step(edits, ChangeValuesStepName(preview.altered));
  bool stored = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Compared with the byte from before the first store, so a stat 5 that moved only because stat
    // 3 was stored is not overwritten here.
    if (changed[i] == stored_before[i]) continue;
    const ValueCell& cell = values[i];
    // Unlike ||, this form calls StoreStatByte even when an earlier store has already returned
    // true.
    stored |= StoreStatByte(edits, cell.team, cell.player, RosterColumnStat(cell.column),
                            static_cast<std::uint8_t>(changed[i]));
  }
  return stored;
}

}  // namespace rinkedit
