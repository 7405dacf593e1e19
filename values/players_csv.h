// The players spreadsheet: every named player of the league as one row of
// comma-separated text (values/csv_table.h), for spreadsheet programs, and
// read back. Unlike the values file it carries commas and quotes in names.
//
// Columns, in this order when written (PlayersColumns()):
//   Team, Team name, Slot, Name, Position, Hand, Stat 1 to Stat 5,
//   Skating, Skating byte, Shot, Shot byte, Strength, Strength byte,
//   Handling, Handling byte, Defense, Defense byte, Stat 11, Flags, Stat 15.
// A rating column holds the rating a list shows (40 to 99; "[n]" for a byte
// no entry has) and its "byte" column the stored byte; a goalkeeper's
// Skating holds the style ("Sprawl", "Standup") and Shot, Strength and
// Handling its Glove, Stick and Aggression. Position and Hand hold the names
// the lists show ("Center", "Left"), or the byte where a list has no entry.
// The text is UTF-8 without a byte order mark; names are Latin-1 in the ROM.
//
// Team name is there to be read by people; it is not read back.
//
// Reading: rows are matched to players by Team (1..28) and Slot (1..32); only
// the columns the header names are changed, any others keep their values.
// Column names are compared without case and blanks around them. A cell may
// have blanks around a number; an empty cell keeps the value, except a name,
// which an empty cell clears. A number is a stat byte (stat 1 at most 254); a
// position or hand is a number or a name of the list (also "0 - Center"); a
// name is upper-cased and at most 15 characters. Position is read first and
// decides how the row's ratings are read: a rating cell that still shows what
// the file was written with keeps its byte (a goalkeeper made a skater keeps
// the style byte as stat 6), any other is a rating (or a goalkeeper's style)
// as the player now is. A rating cell is checked whatever its byte column
// holds; it wins over its byte column only when it was changed and the byte
// column was not. The whole text is checked before anything changes: the
// first bad cell is named by line, column and value. Then the goalkeeper rule
// is applied to every team the file gives rows for, as a load applies it
// (rom/league_rules.h: the block closed, the players it changes told), and a
// team may not leave more named players after its roster's end than it did
// (rom/roster_moves.h: KeepRosterRules).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"
#include "base/output_file.h"
#include "rom/editor_model.h"
#include "rom/league_rules.h"

namespace rinkedit {

const std::vector<std::string>& PlayersColumns();

// What the text is for: a file, with the bytes as they are, or a terminal,
// where every control byte of a name is escaped (base/printable.h) so that a
// crafted name cannot rewrite the screen, as in every table the command line
// prints. A terminal's text is for reading, not for importing.
enum class PlayersText { kFile, kTerminal };

std::string WritePlayersCsv(const EditorModel& model, PlayersText purpose = PlayersText::kFile);

// What the spreadsheet cannot carry back: one sentence for each named player
// whose name holds a control character (a line break, a tab, ESC), which an
// import refuses. Empty when an import of the export gives the league back.
std::vector<std::string> PlayersExportLosses(const EditorModel& model);

struct PlayersImport {
  EditorModel model;
  int rows = 0;  // the players the file gave
  // The players the goalkeeper rule made goalkeepers, in team and roster
  // order (rom/league_rules.h: DescribeMadeGoalkeepers words them).
  std::vector<PlayerPlace> made_goalkeepers;
};
CoreResult<PlayersImport> ReadPlayersCsv(const EditorModel& model, std::string_view text);

// The most a players spreadsheet may hold: a full league takes about 90 KB.
inline constexpr std::size_t kPlayersFileLimit = 4 << 20;

// ReadPlayersCsv of a file or of standard input. An unreadable file is
// kValuesFileUnreadable (the reason names the file), a larger one than the
// limit kPlayersFileTooLarge.
CoreResult<PlayersImport> ImportPlayersFile(const std::filesystem::path& path,
                                            const EditorModel& model);
CoreResult<PlayersImport> ImportPlayersStandardInput(const EditorModel& model);

// Writes WritePlayersCsv(model) to `output` (base/output_file.h: never one of
// `inputs`, atomically, nothing left behind on a failure); to a terminal, as
// PlayersText::kTerminal.
Status SavePlayers(const OutputName& output, const EditorModel& model,
                   const std::vector<InputFile>& inputs = {});

}  // namespace rinkedit
