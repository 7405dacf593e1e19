// Tab-separated text in and out of the roster table. A paste is checked whole
// before anything is stored: every cell is read by the rules of the cell it
// lands in, and the positions of the team as it would be after the paste must
// be ones the player page offers. Then it is stored as one undo step, or, when
// any cell is refused, nothing is stored and the refusal names the player, the
// column and the value.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/tables/roster_model.h"

namespace rinkedit {

// The clipboard format of a copy in the exact form, beside the shown form as text.
inline constexpr const char* kRosterMimeType = "application/x-rinkedit-roster";

// Lines of fields, as a spreadsheet puts them on the clipboard: fields split
// at tabs, lines at "\n" or "\r\n"; a final line break ends the last line;
// a field in double quotes may hold tabs, line breaks and doubled quotes.
std::vector<QStringList> ParseTabSeparated(const QString& text);
// The reverse, for copying: lines joined by "\n", fields by tabs.
QString ToTabSeparated(const std::vector<QStringList>& lines);

// A pasted text and the cell of the roster it lands in.
struct PastedCell {
  int row = 0;  // the player's row, 0..31
  int column = 0;
  QString text;
};

// Stores `cells` into the roster's team as one step named `step_name`, or
// nothing. The text of the refusal, or an empty text when stored. An empty
// cell keeps its value (except a name, which it empties); a cell the table
// does not edit (a skater's stat 5, a goalkeeper's six fixed flags) keeps its value.
// In the exact form (a copy made by this editor) list cells hold stored bytes
// and names are stored as they are, without the typed name's upper case and cut.
// `notes`, when given, receives a line for each cell stored otherwise than it
// reads: a number clamped, a name cut (RosterModel::StoreNote). With
// `check_only` the cells are checked and nothing is stored, so that a paste
// into several teams (the league table) can be checked whole first.
QString PasteIntoRoster(RosterModel& roster, const std::vector<PastedCell>& cells,
                        const QString& step_name,
                        RosterModel::Form form = RosterModel::Form::kShown,
                        QStringList* notes = nullptr, bool check_only = false);

}  // namespace rinkedit
