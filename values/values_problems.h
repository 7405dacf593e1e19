// What a values file's import refuses and warns of (values/values_reader.h),
// what an export cannot carry back (values/export_losses.h) and the lists of
// teams and parts (values/values_parts.h): the kinds of their CoreErrors, with
// their words.
#pragma once

#include "base/core_error.h"
#include "values/problem_parts.h"

namespace rinkedit::values_problem {

// The values file: where.line; where.item (the value that was read).
// the first line is not the header line; text: what it holds
inline constexpr ProblemKind kNotValuesFile{
    "{line}the first line is not the values file's header line \"{expected text}\", found {quoted "
    "text}",
    kValuesParts};
// the header line comes after a UTF-8 byte order mark
inline constexpr ProblemKind kUtf8ByteOrderMark{
    "{line}the file begins with a UTF-8 byte order mark (EF BB BF) before the header line; save it "
    "without one",
    kValuesParts};
// the file is UTF-16 text; text: how it begins, in hex
inline constexpr ProblemKind kUtf16{
    "{line}the file is UTF-16 text (its first bytes are {text}); a values file has one byte per "
    "character: save it as UTF-8 without a byte order mark, or as Latin-1",
    kValuesParts};
// text: the item
inline constexpr ProblemKind kUnknownSection{
    "{line}{quoted text} is not a section header (those are {expected text})", kValuesParts};
// the file ends where `where.item` is due
inline constexpr ProblemKind kValueMissing{
    "{line}the file ends inside {section} (begun at line {section line}): {item} is missing",
    kValuesParts};
// where.section; found: the values it holds; expected: the
// format's count; text: what they are ("names")
inline constexpr ProblemKind kSectionLength{
    "{line}{section} holds {found} {text} and must hold {expected}: a line too few or too many "
    "would give every later value to the wrong team, so nothing was imported",
    kValuesParts};
// where.section; expected: the values it holds; text: what they are ("names")
inline constexpr ProblemKind kTextAfterSection{
    "{line}text after the {expected} {text} of {section} is skipped; if a line was added inside "
    "the section, {later values}",
    kValuesParts};
// where.team with its name, where.line and text: the item that ended the
// team's player lines; left_out: the players on the lines after it, numbered
// as they would have been
inline constexpr ProblemKind kPlayerLinesPassedOver{
    "{line}{team label}: {list end} ends the team's player lines in {section}, and the player "
    "lines after it would be passed over, losing {left out:listed}; nothing was imported",
    kValuesParts};
// the file ends before "Team <where.team>"
inline constexpr ProblemKind kTeamLineMissing{
    "{line}the file ends inside {section} (begun at line {section line}): the line \"Team {team "
    "number}\" was not found before the end",
    kValuesParts};
// text: the item found
inline constexpr ProblemKind kNotANumber{
    "{line}{item} must be a whole number from 0 to 255, found {quoted text}", kValuesParts};
// text: the item found
inline constexpr ProblemKind kNotAColour{
    "{line}{item} must be six hexadecimal digits (blue, green, red), found {quoted text}",
    kValuesParts};
// where.item: stat 1 of a player
inline constexpr ProblemKind kStat1Is255{
    "{line}{item} may not be 255, the byte that ends a roster in the ROM", kValuesParts};
// where.item: a player's name; text: the name
inline constexpr ProblemKind kNulInName{
    "{line}{item} holds a NUL byte, which would end it in the ROM: found {quoted text}",
    kValuesParts};
// text: the file layer's reason, which names the file
inline constexpr ProblemKind kValuesFileUnreadable{"{text}", kValuesParts};
// where.file; expected: the limit
inline constexpr ProblemKind kValuesFileTooLarge{
    "{file} is larger than {expected} bytes (1 MiB), the most a values file may hold; a full "
    "league takes about 40,000 bytes",
    kValuesParts};
// where.team with its name, where.player: the unnamed one;
// left_out: the named players after it
inline constexpr ProblemKind kPlayersLeftOut{
    "{team label}: the values file gives player {player} no name; a save ends the roster there and "
    "leaves out {left out}",
    kValuesParts};
// where.team with its name; found: players listed; expected: 32;
// left_out: the named ones past 32
inline constexpr ProblemKind kTooManyPlayers{
    "{team label}: the values file lists {found} players, and a roster holds at most {expected}; "
    "the import leaves out {left out:listed}",
    kValuesParts};

// What an export cannot carry back (where.item: the text's owner).
// text: the text
inline constexpr ProblemKind kCommaInText{
    "{exported item} \"{text}\" holds a comma, which ends a value in the values file: on import "
    "{comma effect}",
    kValuesParts};
inline constexpr ProblemKind kLineBreakInText{
    "{exported item} holds a line break, which the values file writes as a blank", kValuesParts};
// where.team with its name, where.player: the unnamed; left_out
inline constexpr ProblemKind kPlayersAfterUnnamed{
    "{team label}: player {player} has no name, so the values file ends the team's list there; "
    "{names after} after it would be lost",
    kValuesParts};

// Lists given on the command line.
// text: the item; expected_text: the whole list
inline constexpr ProblemKind kBadTeamList{
    "{quoted text} in the team list \"{expected text}\" is not a team number from 1 to 28 or a "
    "range of them (3,7-9)",
    kValuesParts};
// text: the item; expected_text: the part names
inline constexpr ProblemKind kBadPartList{
    "{quoted text} is not a part of a team's values (those are {expected text})", kValuesParts};
// text: the part; where.section: the section that gives it
inline constexpr ProblemKind kPartNotInFile{
    "the part {quoted text} is asked for, and the values file has no {section} section: it gives "
    "nothing of that part, and the ROM keeps its values",
    kValuesParts};

}  // namespace rinkedit::values_problem
