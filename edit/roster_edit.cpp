#include "edit/roster_edit.h"

#include <cctype>

#include "edit/player_stores.h"
#include "edit/roster_cells.h"
#include "edit/typed_text.h"
#include "rom/league_rules.h"
#include "rom/store_rules.h"

namespace rinkedit {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole text that is one number: an optional sign, digits with an optional
// fraction, an optional exponent, and nothing else.
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t count = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    count += digits();
  }
  if (count == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

bool IsWholeNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

Error Because(std::string reason) {
  return Error{std::move(reason)};
}

}  // namespace

Result<int> ReadRosterCell(const Player& player, int column, std::string_view typed) {
  const std::string_view text = Trimmed(typed);
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(player));
  const int stat = RosterColumnStat(column);
  const int stored = stat == 0 ? 0 : player.stat(stat);
  const bool list = kind == RosterCell::kPosition || kind == RosterCell::kHand ||
                    kind == RosterCell::kRating || kind == RosterCell::kStyle;
  // A stored value no entry shows, copied as "[value]": kept where it is held.
  if (list && text.size() > 2 && text.front() == '[' && text.back() == ']') {
    int held = 0;
    if (IsWholeNumber(text.substr(1, text.size() - 2), held) && held == stored) return held;
    return Because("a value no entry of the list shows can only stay where it is");
  }
  switch (kind) {
    case RosterCell::kName:
      return 0;
    case RosterCell::kNumber:
      if (!IsNumber(text)) return Because("not a number");
      return static_cast<int>(StoredStat(LenientNumber(text), stat));
    case RosterCell::kPosition: {
      int code = 0;
      if (IsWholeNumber(text, code) && !PositionName(code).empty()) return code;
      for (int c = 0; c <= kGoalkeeperCode; ++c) {
        if (SameText(PositionName(c), text)) return c;
      }
      return Because("not a position (\"0 - Center\" to \"5 - Goalkeeper\")");
    }
    case RosterCell::kHand:
    case RosterCell::kStyle: {
      const auto& names = kind == RosterCell::kHand ? kHandNames : kStyleNames;
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameText(names[i], text)) return static_cast<int>(i);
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

std::string RosterCellNote(int player, int column, std::string_view typed, const Player& stored) {
  const std::string who = "player " + std::to_string(player);
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(stored));
  if (kind == RosterCell::kName) {
    if (typed.size() <= kPlayerNameLimit) return {};
    return who + ", Name: cut to " + std::to_string(kPlayerNameLimit) + " characters, \"" +
           RosterCellText(stored, column) + "\"";
  }
  const std::string_view text = Trimmed(typed);
  if (kind != RosterCell::kNumber || !IsNumber(text)) return {};
  const double read = RoundHalfEven(LenientNumber(text));
  const int value = stored.stat(RosterColumnStat(column));
  if (read == value) return {};
  return who + ", " + RosterColumnName(column) + ": " + std::string(text) + " was stored as " +
         std::to_string(value) + (read > value ? " (the most it holds)" : " (the least it holds)");
}

Result<bool> StoreRosterCellText(EditHistory& history, int team, int player, int column,
                                 std::string_view typed) {
  const Player& shown = history.model().team(team).player(player);
  if (typed == RosterCellText(shown, column)) return false;  // passed through, not edited
  if (RosterCellKind(column, IsGoalkeeper(shown)) == RosterCell::kName) {
    return history.Store(
        ModelChange{.what = ModelChange::What::kPlayerName, .team = team, .player = player},
        StoredPlayerName(typed));
  }
  const RosterCell kind = RosterCellKind(column, IsGoalkeeper(shown));
  const Result<int> read = kind == RosterCell::kShownNumber || kind == RosterCell::kFixedFlag
                               ? Result<int>(Error{"this cell cannot be edited"})
                               : ReadRosterCell(shown, column, typed);
  if (!read) return Error{RosterCellRefusal(player, shown, column, typed, read.error().message)};
  const int stat = RosterColumnStat(column);
  if (stat == kFlagStat) return StoreRosterFlag(history, team, player, column, *read != 0);
  return StoreStatByte(history, team, player, stat, static_cast<std::uint8_t>(*read));
}

bool StoreRosterFlag(EditHistory& history, int team, int player, int column, bool checked) {
  const Player& shown = history.model().team(team).player(player);
  if (RosterCellKind(column, IsGoalkeeper(shown)) != RosterCell::kFlag) return false;
  FlagBoxes boxes = FlagBoxesOf(history.model().team(team).player(player).stat(kFlagStat));
  boxes[static_cast<std::size_t>(column - kRosterFirstFlagColumn)] = checked;
  return StoreFlags(history, team, player, boxes);
}

}  // namespace rinkedit
