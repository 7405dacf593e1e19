/*
 * Reads a text typed into a roster cell into the value to store, and writes it to the model
 * through the edit history. What a cell accepts depends on its column and on whether the player is
 * a goalkeeper, so the functions that read, copy or store ask for the cell's kind from the player
 * as it stands. StoreRosterCellText leads an edit: names go straight to the history, fixed cells
 * are refused, and other texts pass ReadRosterCell before a flag or stat byte is stored. Reading
 * changes nothing, so a refused text leaves the model as it was.
 */
#include "edit/roster_edit.h"

#include "edit/cell_text.h"
#include "edit/player_stores.h"
#include "edit/roster_cells.h"
#include "edit/typed_text.h"
#include "rom/league_rules.h"
#include "rom/store_rules.h"

namespace rinkedit {
namespace {

Error Because(std::string reason) {
  return Error{std::move(reason)};
}

bool IsListCell(RosterCell kind) {
  return kind == RosterCell::kPosition || kind == RosterCell::kHand ||
         kind == RosterCell::kRating || kind == RosterCell::kStyle;
}

}  // namespace

Result<int> ReadRosterCell(const Player& player, int column, std::string_view typed,
                           CellForm form) {
  const std::string_view text = TrimmedCell(typed);
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(player));
  const int stat = RosterColumnStat(column);
  // The name column has stat 0, which is no stat of the player, so it is not looked up.
  const int stored = stat == 0 ? 0 : player.stat(stat);
  const bool list = IsListCell(kind);
  // In the exact form list cells and cells that are only shown take the raw byte: "150" gives 150
  // even where no list entry has it. Names, numbers and flags go on to the rules both forms share.
  if (form == CellForm::kExact && kind != RosterCell::kName && kind != RosterCell::kNumber &&
      kind != RosterCell::kFlag) {
    int byte = 0;
    if (IsWholeNumber(text, byte) && byte <= 255) return byte;
    return Because("not a stored value (0 to 255)");
  }
  // A stored value no entry shows, copied as "[value]": kept where it is held.
  if (list && text.size() > 2 && text.front() == '[' && text.back() == ']') {
    // For "[150]" the brackets are cut off and 150 is compared with the player's own byte, so the
    // same text is refused in a cell that holds anything else.
    int held = 0;
    if (IsWholeNumber(text.substr(1, text.size() - 2), held) && held == stored) return held;
    return Because("a value no entry of the list shows can only stay where it is");
  }
  switch (kind) {
    case RosterCell::kName:
      // The 0 carries no value; callers must handle the name column themselves, as
      // StoreRosterCellText does.
      return 0;
    case RosterCell::kNumber:
      if (!IsNumberText(text)) return Because("not a number");
      // StoredStat fits the number to what the stat may hold, so a number out of range is changed,
      // not refused; RosterCellNote words that change.
      return static_cast<int>(StoredStat(LenientNumber(text), stat));
    case RosterCell::kPosition: {
      int code = 0;
      // A number counts only if it has a position name; any other text must match a name, in upper
      // or lower case.
      if (IsWholeNumber(text, code) && !PositionName(code).empty()) return code;
      for (int c = 0; c <= kGoalkeeperCode; ++c) {
        if (SameAnyCase(PositionName(c), text)) return c;
      }
      return Because("not a position (\"0 - Center\" to \"5 - Goalkeeper\")");
    }
    case RosterCell::kHand:
    case RosterCell::kStyle: {
      // The index of the matching name is the stored value, so the order of these arrays matters.
      const auto& names = kind == RosterCell::kHand ? kHandNames : kStyleNames;
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameAnyCase(names[i], text)) return static_cast<int>(i);
      }
      return Because(kind == RosterCell::kHand ? "not a hand (Left or Right)"
                                               : "not a style (Sprawl or Standup)");
    }
    case RosterCell::kRating: {
      // Two entries can show the same rating: "79 (66)" names one of them,
      // "79" keeps the one stored, or takes the first.
      if (const std::optional<int> entry = RatingEntryOf(text, stored)) return *entry;
      return Because("not a rating the list offers (" + std::to_string(RatingShown(0)) + " to " +
                     std::to_string(RatingShown(kRatingEntries - 1)) + ")");
    }
    case RosterCell::kFlag:
    // A fixed flag reads like an editable one here; StoreRosterCellText and StoreRosterFlag are
    // what keep it from being stored.
    case RosterCell::kFixedFlag:
      if (text == "1") return 1;
      if (text == "0") return 0;
      return Because("not a flag (1 or 0)");
    case RosterCell::kShownNumber:
      break;
  }
  return Because("this cell cannot be edited");
}

std::string RosterCellRefusal(int player, const Player& shown, int column, std::string_view typed,
                              std::string_view reason) {
  return "Player " + std::to_string(player) + ", column \"" + RosterColumnName(column) + "\": \"" +
         std::string(typed) + "\" was not stored: " + std::string(reason) + "; the cell keeps " +
         RosterCellText(shown, column) + ".";
}

std::string RosterCellCopyText(const Player& player, int column, CellForm form) {
  if (player.name.empty() && column != kRosterNameColumn) return {};
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(player));
  // Bytes are written for the kinds whose shown text may be ambiguous: two entries that both show
  // 79 copy as different numbers. Flags are already exact as "1" or "0".
  if (form == CellForm::kExact &&
      (IsListCell(kind) || kind == RosterCell::kNumber || kind == RosterCell::kShownNumber)) {
    return std::to_string(player.stat(RosterColumnStat(column)));
  }
  return RosterCellText(player, column);
}

std::string RosterCellNote(int team, int player, int column, std::string_view typed, int stored) {
  const std::string field = "team " + std::to_string(team) + " player " + std::to_string(player) +
                            ", " + RosterColumnName(column);
  if (column == kRosterNameColumn) return TextNote(field, typed, StoredPlayerName(typed));
  const int stat = RosterColumnStat(column);
  // Stats above the sum come from lists or flags, which are taken as they read or refused, so
  // there is no change to note.
  if (stat < 1 || stat > kSkaterSumStat) return {};
  return TypedNumberNote(field, TrimmedCell(typed), stored);
}

Result<bool> StoreRosterCellText(EditHistory& history, int team, int player, int column,
                                 std::string_view typed) {
  const Player& shown = history.model().team(team).player(player);
  // The comparison is with the untrimmed text, so " 77" in a cell showing "77" is still read and
  // goes on to the store.
  if (typed == RosterCellText(shown, column)) return false;  // passed through, not edited
  if (RosterCellKind(column, IsGoalkeeper(shown)) == RosterCell::kName) {
    return history.Store(
        ModelChange{.what = ModelChange::What::kPlayerName, .team = team, .player = player},
        StoredPlayerName(typed));
  }
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(shown));
  // These kinds are turned away before reading, since ReadRosterCell would accept "1" for a fixed
  // flag; the error then gets the same refusal sentence as a text that cannot be read.
  const Result<int> read = kind == RosterCell::kShownNumber || kind == RosterCell::kFixedFlag
                               ? Result<int>(Error{"this cell cannot be edited"})
                               : ReadRosterCell(shown, column, typed);
  if (!read) return Error{RosterCellRefusal(player, shown, column, typed, read.error().message)};
  const int stat = RosterColumnStat(column);
  // The flag columns share one stat byte, so the column has to go along to tell which box is
  // meant.
  if (stat == kFlagStat) return StoreRosterFlag(history, team, player, column, *read != 0);
  return StoreStatByte(history, team, player, stat, static_cast<std::uint8_t>(*read));
}

bool StoreRosterFlag(EditHistory& history, int team, int player, int column, bool checked) {
  const Player& shown = history.model().team(team).player(player);
  if (RosterCellKind(column, IsGoalkeeper(shown)) != RosterCell::kFlag) return false;
  // Starting from the boxes of the stored byte keeps the other flags as they are. The kind check
  // above also ensures that the index below is not negative: column 15 is box 15 - 13 = 2.
  FlagBoxes boxes = FlagBoxesOf(history.model().team(team).player(player).stat(kFlagStat));
  boxes[static_cast<std::size_t>(column - kRosterFirstFlagColumn)] = checked;
  return StoreFlags(history, team, player, boxes);
}

}  // namespace rinkedit
