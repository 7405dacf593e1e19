#include "ui/tables/roster_paste.h"

#include <QCoreApplication>
#include <algorithm>

#include "edit/player_stores.h"
#include "ui/edit/field_text.h"
#include "ui/edit/store_rules.h"

namespace rinkedit {
namespace {

using Kind = RosterModel::Kind;

QString Tr(const char* text) {
  return QCoreApplication::translate("RosterPaste", text);
}

Refusal Refused(const PastedCell& cell, const QString& reason) {
  return {Tr("Paste refused"), Tr("Nothing was pasted: player %1, column \"%2\", value \"%3\": %4.")
                                   .arg(cell.row + 1)
                                   .arg(RosterModel::ColumnName(cell.column), cell.text, reason)};
}

bool PastesPosition(const PastedCell& cell) {
  return cell.column == RosterModel::kPositionColumn && !cell.text.trimmed().isEmpty();
}

// A paste being checked: the team as it would be, and what each player takes.
class PasteCheck {
 public:
  PasteCheck(const RosterModel& roster, RosterModel::Form form)
      : roster_(roster), form_(form), before_(roster.TeamData()), after_(before_) {
    paste_.team = roster.team();
  }

  // Positions first: they decide how the other cells of their rows read.
  std::optional<Refusal> ReadPosition(const PastedCell& cell) {
    const Answer<int> code =
        roster_.ReadText(Kind::kPosition, cell.row, cell.column, cell.text, form_);
    if (!code) return Refused(cell, code.error().reason);
    after_.player(cell.row + 1).stat(kPositionStat) = static_cast<std::uint8_t>(*code);
    paste_.players[cell.row].stats[kPositionStat] = *code;
    return std::nullopt;
  }

  // Any other cell, read by the rules of its kind in its row as it would be.
  std::optional<Refusal> ReadCell(const PastedCell& cell) {
    const Player& player = after_.player(cell.row + 1);
    const Kind kind = RosterModel::KindOf(cell.column, IsGoalkeeper(player));
    if (kind == Kind::kName) {
      ReadName(cell);
      return std::nullopt;
    }
    if (kind == Kind::kShownNumber || kind == Kind::kFixedFlag) return std::nullopt;
    if (cell.text.trimmed().isEmpty()) return std::nullopt;
    const Answer<int> value = roster_.ReadText(kind, cell.row, cell.column, cell.text, form_);
    if (!value) return Refused(cell, value.error().reason);
    if (kind == Kind::kNumber) Note(roster_.StoreNote(cell.row, cell.column, cell.text, *value));
    PastedPlayer& values = paste_.players[cell.row];
    if (kind == Kind::kFlag) {
      if (!values.boxes) values.boxes = FlagBoxesOf(player.stat(kFlagStat));
      (*values.boxes)[static_cast<std::size_t>(cell.column - RosterModel::kFirstFlagColumn)] =
          *value != 0;
    } else {
      values.stats[RosterModel::ColumnStat(cell.column)] = *value;
    }
    return std::nullopt;
  }

  // Every position pasted must be one the player page would offer in the team
  // as it would be, or the one already held; and goalkeepers pasted side by
  // side must still end the roster in one block.
  std::optional<Refusal> CheckOffered(const PastedCell& cell) const {
    const int p = cell.row + 1;
    const int code = after_.player(p).stat(kPositionStat);
    if (code == before_.player(p).stat(kPositionStat)) return std::nullopt;
    const PositionChoices choices = PositionChoicesFor(after_, p);
    const bool offered =
        std::find(choices.codes.begin(), choices.codes.end(), code) != choices.codes.end();
    if (offered &&
        (code != kGoalkeeperCode || !GoalkeeperBlockIsWhole(before_) || GoalkeepersToTheEnd(p))) {
      return std::nullopt;
    }
    return Refused(cell, choices.forced
                             ? Tr("after a goalkeeper, and as player 32, only \"5 - Goalkeeper\" "
                                  "is offered")
                             : Tr("\"5 - Goalkeeper\" is offered only where the goalkeepers at "
                                  "the end of the roster can grow by this player"));
  }

  CheckedPaste Checked() {
    for (auto& [row, values] : paste_.players) {
      values.goalkeeper = IsGoalkeeper(after_.player(row + 1));
    }
    return std::move(paste_);
  }

 private:
  // A name typed into a spreadsheet is stored as a typed one; a copy made by
  // this editor keeps the stored bytes, case and length included.
  void ReadName(const PastedCell& cell) {
    if (form_ == RosterModel::Form::kExact) {
      paste_.players[cell.row].name = StoredText(cell.text);
      return;
    }
    paste_.players[cell.row].name = StoredPlayerName(cell.text);
    Note(roster_.StoreNote(cell.row, cell.column, cell.text, 0));
  }

  bool GoalkeepersToTheEnd(int p) const {
    for (int q = p; q <= layout::kPlayersPerTeam; ++q) {
      if (!IsGoalkeeper(after_.player(q))) return false;
    }
    return true;
  }

  void Note(QString note) {
    if (!note.isEmpty()) paste_.notes << std::move(note);
  }

  const RosterModel& roster_;
  const RosterModel::Form form_;
  const Team& before_;
  Team after_;
  CheckedPaste paste_;
};

}  // namespace

Answer<CheckedPaste> CheckPaste(const RosterModel& roster, const std::vector<PastedCell>& cells,
                                RosterModel::Form form) {
  PasteCheck check(roster, form);
  for (const PastedCell& cell : cells) {
    if (!PastesPosition(cell)) continue;
    if (std::optional<Refusal> refused = check.ReadPosition(cell)) return *refused;
  }
  for (const PastedCell& cell : cells) {
    if (cell.column == RosterModel::kPositionColumn) continue;
    if (std::optional<Refusal> refused = check.ReadCell(cell)) return *refused;
  }
  for (const PastedCell& cell : cells) {
    if (!PastesPosition(cell)) continue;
    if (std::optional<Refusal> refused = check.CheckOffered(cell)) return *refused;
  }
  return check.Checked();
}

void StorePaste(ModelEditor& editor, const CheckedPaste& paste, const std::string& step_name) {
  const int team = paste.team;
  const ModelEdits::Group step(editor, step_name);
  // The positions first, as the check read the other cells by them.
  for (const auto& [row, values] : paste.players) {
    if (auto code = values.stats.find(kPositionStat); code != values.stats.end()) {
      editor.SetStat(team, row + 1, kPositionStat, static_cast<std::uint8_t>(code->second));
    }
  }
  for (const auto& [row, values] : paste.players) {
    const int p = row + 1;
    if (values.name) editor.SetPlayerName(team, p, *values.name);
    for (const auto& [stat, value] : values.stats) {
      if (stat == kPositionStat) continue;
      // The positions are in: a skater's stat 3 or 4 stores the sum too.
      StoreStatByte(editor, team, p, stat, static_cast<std::uint8_t>(value));
    }
    // The flag byte built from the boxes, as a box click builds it; boxes as
    // they were keep the byte, bit 128 included.
    if (values.boxes) {
      const std::uint8_t flags = editor.model().team(team).player(p).stat(kFlagStat);
      if (FlagsByte(*values.boxes, flags) != flags) {
        editor.SetStat(team, p, kFlagStat, FlagsByte(*values.boxes, 0));
      }
    }
  }
}

}  // namespace rinkedit
