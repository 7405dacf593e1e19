#include "ui/tables/roster_paste.h"

#include <QCoreApplication>
#include <array>
#include <map>

#include "rom/league_rules.h"
#include "ui/edit/field_text.h"
#include "ui/edit/player_stores.h"
#include "ui/edit/store_rules.h"

namespace rinkedit {
namespace {

using Kind = RosterModel::Kind;

QString Tr(const char* text) {
  return QCoreApplication::translate("RosterPaste", text);
}

QString Refusal(const PastedCell& cell, const QString& reason) {
  return Tr("Nothing was pasted: player %1, column \"%2\", value \"%3\": %4.")
      .arg(cell.row + 1)
      .arg(RosterModel::ColumnName(cell.column), cell.text, reason);
}

// The values one player would have after the paste.
struct PastedPlayer {
  std::optional<std::string> name;
  std::map<int, int> stats;  // stat -> value, flags apart
  std::optional<FlagBoxes> boxes;
};

}  // namespace

std::vector<QStringList> ParseTabSeparated(const QString& text) {
  std::vector<QStringList> lines;
  QStringList fields;
  QString field;
  bool quoted = false;
  bool any = false;  // something since the last line break
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == QLatin1Char('"') && field.isEmpty()) {
      quoted = true;
      any = true;
    } else if (c == QLatin1Char('\t')) {
      fields << field;
      field.clear();
      any = true;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      fields << field;
      lines.push_back(fields);
      fields.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  if (any) {
    fields << field;
    lines.push_back(fields);
  }
  return lines;
}

QString ToTabSeparated(const std::vector<QStringList>& lines) {
  QStringList joined;
  for (const QStringList& fields : lines) joined << fields.join(QLatin1Char('\t'));
  return joined.join(QLatin1Char('\n'));
}

QString PasteIntoRoster(RosterModel& roster, const std::vector<PastedCell>& cells,
                        const QString& step_name, RosterModel::Form form, QStringList* notes,
                        bool check_only) {
  QStringList noted;
  const Team& before = roster.TeamData();
  Team after = before;
  std::map<int, PastedPlayer> pasted;  // by row

  // Positions first: they decide how the other cells of their rows read.
  for (const PastedCell& cell : cells) {
    if (cell.column != RosterModel::kPositionColumn || cell.text.trimmed().isEmpty()) continue;
    const RosterModel::Reading reading =
        roster.ReadText(Kind::kPosition, cell.row, cell.column, cell.text, form);
    if (!reading.value) return Refusal(cell, reading.refusal);
    after.player(cell.row + 1).stat(kPositionStat) = static_cast<std::uint8_t>(*reading.value);
    pasted[cell.row].stats[kPositionStat] = *reading.value;
  }
  for (const PastedCell& cell : cells) {
    if (cell.column == RosterModel::kPositionColumn) continue;
    const Player& player = after.player(cell.row + 1);
    const Kind kind = RosterModel::KindOf(cell.column, IsGoalkeeper(player));
    if (kind == Kind::kName) {
      // A name typed into a spreadsheet is stored as a typed one; a copy made
      // by this editor keeps the stored bytes, case and length included.
      pasted[cell.row].name =
          form == RosterModel::Form::kExact ? StoredText(cell.text) : StoredPlayerName(cell.text);
      if (form == RosterModel::Form::kShown) {
        if (QString note = roster.StoreNote(cell.row, cell.column, cell.text, 0); !note.isEmpty()) {
          noted << note;
        }
      }
      continue;
    }
    if (kind == Kind::kShownNumber || kind == Kind::kFixedFlag) continue;
    if (cell.text.trimmed().isEmpty()) continue;
    const RosterModel::Reading reading =
        roster.ReadText(kind, cell.row, cell.column, cell.text, form);
    if (!reading.value) return Refusal(cell, reading.refusal);
    if (kind == Kind::kNumber) {
      if (QString note = roster.StoreNote(cell.row, cell.column, cell.text, *reading.value);
          !note.isEmpty()) {
        noted << note;
      }
    }
    PastedPlayer& values = pasted[cell.row];
    if (kind == Kind::kFlag) {
      if (!values.boxes) values.boxes = FlagBoxesOf(player.stat(kFlagStat));
      (*values.boxes)[static_cast<std::size_t>(cell.column - RosterModel::kFirstFlagColumn)] =
          *reading.value != 0;
    } else {
      values.stats[RosterModel::ColumnStat(cell.column)] = *reading.value;
    }
  }
  // Every position pasted must be one the player page would offer in the team
  // as it would be, or the one already held; and goalkeepers pasted side by
  // side must still end the roster in one block.
  const bool whole_before = GoalkeeperBlockIsWhole(before);
  const auto goalkeepers_to_the_end = [&after](int p) {
    for (int q = p; q <= layout::kPlayersPerTeam; ++q) {
      if (!IsGoalkeeper(after.player(q))) return false;
    }
    return true;
  };
  for (const PastedCell& cell : cells) {
    if (cell.column != RosterModel::kPositionColumn || cell.text.trimmed().isEmpty()) continue;
    const int p = cell.row + 1;
    const int code = after.player(p).stat(kPositionStat);
    if (code == before.player(p).stat(kPositionStat)) continue;
    const PositionChoices choices = PositionChoicesFor(after, p);
    const bool offered =
        std::find(choices.codes.begin(), choices.codes.end(), code) != choices.codes.end();
    if (offered && (code != kGoalkeeperCode || !whole_before || goalkeepers_to_the_end(p))) {
      continue;
    }
    return Refusal(cell, choices.forced
                             ? Tr("after a goalkeeper, and as player 32, only \"5 - Goalkeeper\" "
                                  "is offered")
                             : Tr("\"5 - Goalkeeper\" is offered only where the goalkeepers at "
                                  "the end of the roster can grow by this player"));
  }

  if (notes != nullptr) *notes = noted;
  if (check_only) return {};
  ModelEditor& editor = roster.editor();
  const int team = roster.team();
  ModelEditor::Group step(editor, step_name);
  for (const auto& [row, values] : pasted) {
    if (auto code = values.stats.find(kPositionStat); code != values.stats.end()) {
      editor.SetStat(team, row + 1, kPositionStat, static_cast<std::uint8_t>(code->second));
    }
  }
  for (const auto& [row, values] : pasted) {
    const int p = row + 1;
    if (values.name) editor.SetPlayerName(team, p, *values.name);
    const bool goalkeeper = IsGoalkeeper(after.player(p));
    for (const auto& [stat, value] : values.stats) {
      if (stat == kPositionStat) continue;
      const auto byte = static_cast<std::uint8_t>(value);
      if ((stat == 3 || stat == 4) && !goalkeeper) {
        StoreSkaterStat(editor, team, p, stat, byte);
      } else {
        editor.SetStat(team, p, stat, byte);
      }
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
  return {};
}

}  // namespace rinkedit
