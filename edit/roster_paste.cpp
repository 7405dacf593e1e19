#include "edit/roster_paste.h"

#include <algorithm>

#include "edit/cell_text.h"
#include "edit/player_stores.h"
#include "edit/roster_cells.h"
#include "edit/step_names.h"
#include "rom/store_rules.h"

namespace rinkedit {
namespace {

Error Refused(const PastedCell& cell, std::string_view reason) {
  return Error{"Nothing was pasted: player " + std::to_string(cell.player) + ", column \"" +
               RosterColumnName(cell.column) + "\", value \"" + cell.text +
               "\": " + std::string(reason) + "."};
}

bool PastesPosition(const PastedCell& cell) {
  return cell.column == kRosterPositionColumn && !TrimmedCell(cell.text).empty();
}

// A paste being checked: the team as it would be, and what each player takes.
class PasteCheck {
 public:
  PasteCheck(const EditorModel& model, int team, CellForm form)
      : form_(form), before_(model.team(team)), after_(before_) {
    paste_.team = team;
  }

  // Positions first: they decide how the other cells of their rows read.
  std::optional<Error> ReadPosition(const PastedCell& cell) {
    Player& player = after_.player(cell.player);
    const Result<int> code = ReadRosterCell(player, cell.column, cell.text, form_);
    if (!code) return Refused(cell, code.error().message);
    player.stat(kPositionStat) = static_cast<std::uint8_t>(*code);
    paste_.players[cell.player].stats[kPositionStat] = *code;
    return std::nullopt;
  }

  // Any other cell, read by the rules of its kind in its row as it would be.
  std::optional<Error> ReadCell(const PastedCell& cell) {
    const Player& player = after_.player(cell.player);
    const RosterCell kind = RosterCellKind(cell.column, IsGoalkeeper(player));
    if (kind == RosterCell::kName) {
      ReadName(cell);
      return std::nullopt;
    }
    if (kind == RosterCell::kShownNumber || kind == RosterCell::kFixedFlag) return std::nullopt;
    if (TrimmedCell(cell.text).empty()) return std::nullopt;
    const Result<int> value = ReadRosterCell(player, cell.column, cell.text, form_);
    if (!value) return Refused(cell, value.error().message);
    if (kind == RosterCell::kNumber) {
      Note(RosterCellNote(paste_.team, cell.player, cell.column, cell.text, *value));
    }
    PastedPlayer& values = paste_.players[cell.player];
    if (kind == RosterCell::kFlag) {
      if (!values.boxes) values.boxes = FlagBoxesOf(player.stat(kFlagStat));
      (*values.boxes)[static_cast<std::size_t>(cell.column - kRosterFirstFlagColumn)] = *value != 0;
    } else {
      values.stats[RosterColumnStat(cell.column)] = *value;
    }
    return std::nullopt;
  }

  // Every position pasted must be one the player page would offer in the team
  // as it would be, or the one already held; and goalkeepers pasted side by
  // side must still end the roster in one block.
  std::optional<Error> CheckOffered(const PastedCell& cell) const {
    const int p = cell.player;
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
                             ? "after a goalkeeper, and as player 32, only \"5 - Goalkeeper\" is "
                               "offered"
                             : "\"5 - Goalkeeper\" is offered only where the goalkeepers at the "
                               "end of the roster can grow by this player");
  }

  CheckedPaste Checked() { return std::move(paste_); }

 private:
  // A name typed into a spreadsheet is stored as a typed one; a copy made by
  // this editor keeps the stored bytes, case and length included.
  void ReadName(const PastedCell& cell) {
    if (form_ == CellForm::kExact) {
      paste_.players[cell.player].name = cell.text;
      return;
    }
    paste_.players[cell.player].name = StoredPlayerName(cell.text);
    Note(RosterCellNote(paste_.team, cell.player, cell.column, cell.text, 0));
  }

  bool GoalkeepersToTheEnd(int p) const {
    for (int q = p; q <= layout::kPlayersPerTeam; ++q) {
      if (!IsGoalkeeper(after_.player(q))) return false;
    }
    return true;
  }

  void Note(std::string note) {
    if (!note.empty()) paste_.notes.push_back(std::move(note));
  }

  const CellForm form_;
  const Team& before_;
  Team after_;
  CheckedPaste paste_;
};

}  // namespace

Result<CheckedPaste> CheckPaste(const EditorModel& model, int team,
                                const std::vector<PastedCell>& cells, CellForm form) {
  PasteCheck check(model, team, form);
  for (const PastedCell& cell : cells) {
    if (!PastesPosition(cell)) continue;
    if (std::optional<Error> refused = check.ReadPosition(cell)) return *refused;
  }
  for (const PastedCell& cell : cells) {
    if (cell.column == kRosterPositionColumn) continue;
    if (std::optional<Error> refused = check.ReadCell(cell)) return *refused;
  }
  for (const PastedCell& cell : cells) {
    if (!PastesPosition(cell)) continue;
    if (std::optional<Error> refused = check.CheckOffered(cell)) return *refused;
  }
  return check.Checked();
}

void StorePaste(ModelEdits& edits, const CheckedPaste& paste, const std::string& step_name) {
  const int team = paste.team;
  const auto stat_at = [team](int player, int stat) {
    return ModelChange{
        .what = ModelChange::What::kPlayerStat, .team = team, .player = player, .index = stat};
  };
  const ModelEdits::Group step(edits, step_name);
  // The positions first, as the check read the other cells by them.
  for (const auto& [p, values] : paste.players) {
    if (auto code = values.stats.find(kPositionStat); code != values.stats.end()) {
      edits.Store(stat_at(p, kPositionStat), static_cast<std::uint8_t>(code->second));
    }
  }
  for (const auto& [p, values] : paste.players) {
    if (values.name) {
      edits.Store(ModelChange{.what = ModelChange::What::kPlayerName, .team = team, .player = p},
                  *values.name);
    }
    for (const auto& [stat, value] : values.stats) {
      if (stat == kPositionStat) continue;
      // The positions are in: a skater's stat 3 or 4 stores the sum too.
      StoreStatByte(edits, team, p, stat, static_cast<std::uint8_t>(value));
    }
    // The flag byte built from the boxes, as a box click builds it; boxes as
    // they were keep the byte, bit 128 included.
    if (values.boxes) {
      const std::uint8_t flags = edits.model().team(team).player(p).stat(kFlagStat);
      if (FlagsByte(*values.boxes, flags) != flags) {
        edits.Store(stat_at(p, kFlagStat), FlagsByte(*values.boxes, 0));
      }
    }
  }
}

Result<std::vector<CheckedPaste>> CheckLeaguePaste(const EditorModel& model,
                                                   const std::vector<LeagueCell>& cells) {
  std::map<int, std::vector<PastedCell>> by_team;
  for (const LeagueCell& cell : cells) {
    if (cell.column == kLeagueTeamColumn) continue;  // it shows where a row belongs
    by_team[cell.team].push_back({cell.player, cell.column - kLeagueTeamColumn - 1, cell.text});
  }
  std::vector<CheckedPaste> checked;
  for (const auto& [team, team_cells] : by_team) {
    Result<CheckedPaste> paste = CheckPaste(model, team, team_cells);
    if (!paste) return Error{"Team " + std::to_string(team) + ": " + paste.error().message};
    checked.push_back(std::move(paste).value());
  }
  return checked;
}

std::vector<std::string> StoreLeaguePaste(ModelEdits& edits,
                                          const std::vector<CheckedPaste>& pastes) {
  std::vector<std::string> notes;
  const ModelEdits::Group step(edits, PasteIntoLeagueStepName());
  for (const CheckedPaste& paste : pastes) {
    StorePaste(edits, paste, {});
    notes.insert(notes.end(), paste.notes.begin(), paste.notes.end());  // each names its team
  }
  return notes;
}

}  // namespace rinkedit
