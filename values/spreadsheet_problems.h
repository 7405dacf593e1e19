// What comma-separated text (values/csv_table.h) and the players spreadsheet
// (values/players_csv.h) refuse: the kinds of their CoreErrors, with their words.
#pragma once

#include "base/core_error.h"
#include "values/problem_parts.h"

namespace rinkedit::values_problem {

// Comma-separated text (where.line).
// a quoted field not closed before the end
inline constexpr ProblemKind kCsvQuoteOpen{
    "{line}a quoted field is not closed before the end of the file", kValuesParts};
// text after a closing quote, before the next separator
inline constexpr ProblemKind kCsvTextAfterQuote{
    "{line}a quoted field is followed by text before the next separator; a quote inside a quoted "
    "field is written twice (\"\")",
    kValuesParts};
// where.column: the field; text: the byte, in hex
inline constexpr ProblemKind kCsvNotUtf8{
    "{line}column {column} holds the byte {text}, which is no UTF-8: the file was saved in another "
    "encoding, such as Windows-1252 (a spreadsheet's plain \"CSV\"); save it as UTF-8 (\"CSV "
    "UTF-8\" in Excel, the character set \"Unicode (UTF-8)\" in LibreOffice Calc) and read it "
    "again",
    kValuesParts};
// text: the first two bytes, in hex
inline constexpr ProblemKind kCsvUtf16{
    "{line}the file is UTF-16 text (its first bytes are {text}), as a spreadsheet's \"Unicode "
    "Text\" is; save it as UTF-8 (\"CSV UTF-8\" in Excel, the character set \"Unicode (UTF-8)\" in "
    "LibreOffice Calc) and read it again",
    kValuesParts};

// The players spreadsheet: where.line; where.column and where.column_name.
// the file holds no line naming the columns
inline constexpr ProblemKind kPlayersNoHeader{
    "the players spreadsheet is empty: its first line names the columns, \"Team\" and \"Slot\" "
    "among them",
    kValuesParts};
// expected_text: the column ("Team" or "Slot")
inline constexpr ProblemKind kPlayersKeyColumnMissing{
    "{line}the players spreadsheet has no column \"{expected text}\": rows are matched to players "
    "by \"Team\" and \"Slot\"",
    kValuesParts};
// text: the column's name; expected_text: the known ones
inline constexpr ProblemKind kPlayersUnknownColumn{
    "{line}column {column} {quoted text} is not a column of the players spreadsheet (those are "
    "{expected text})",
    kValuesParts};
// text: the column's name; found: its first column
inline constexpr ProblemKind kPlayersRepeatedColumn{
    "{line}column {column} {quoted text} is column {found} again", kValuesParts};
// text: the cell; expected_text: what it must be
inline constexpr ProblemKind kPlayersBadCell{
    "{line}column {column} ({column name}) must be {expected text}, found {quoted text}",
    kValuesParts};
// text: the cell; found: its characters; expected: the limit
inline constexpr ProblemKind kPlayersNameTooLong{
    "{line}column {column} ({column name}) holds {found} characters, and a player's name at most "
    "{expected}: {quoted text}",
    kValuesParts};
// text: the cell
inline constexpr ProblemKind kPlayersControlCharacter{
    "{line}column {column} ({column name}) holds a line break, tab or other control character, "
    "which a player's name cannot hold: {quoted text}",
    kValuesParts};
// where.team with its name, where.player, where.item (kPlayerName)
inline constexpr ProblemKind kPlayersNameNotCarried{
    "{exported item} holds a line break, tab or other control character, which the players "
    "spreadsheet cannot carry back: an import of it refuses the file",
    kValuesParts};
// text: the cell
inline constexpr ProblemKind kPlayersNotLatin1{
    "{line}column {column} ({column name}) holds a character the ROM cannot store (it holds "
    "Latin-1 text): {quoted text}",
    kValuesParts};
// where.team, where.player; found: the line that gave it first
inline constexpr ProblemKind kPlayersRowRepeated{
    "{line}team {team number} slot {player} was given on line {found} already", kValuesParts};
// text: the field, where.number its place; found: the fields;
// expected: the columns
inline constexpr ProblemKind kPlayersExtraField{
    "{line}the row has {found} fields and the header names {expected} columns: field {number} "
    "holds {quoted text}",
    kValuesParts};
// where.file; expected: the limit
inline constexpr ProblemKind kPlayersFileTooLarge{
    "{file} is larger than {expected} bytes (4 MiB), the most a players spreadsheet may hold; a "
    "full league takes about 90,000 bytes",
    kValuesParts};

}  // namespace rinkedit::values_problem
