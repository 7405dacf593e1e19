// CoreError: a refusal or a warning of the core (the ROM, its tables, the
// values file), as a value: what is wrong (the problem), where (a team and its
// TeamRecord field, a player, an image slot, a line of a values file, an offset
// in the ROM), what was expected and what was found. Describe() turns one into
// the sentence the command line prints and the window shows; every such
// sentence stands in one table in core_error.cpp, and nothing else in the core
// words a message. A sentence is one line: it holds no line breaks, and no
// title or icon: how to show it is the front end's choice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace rinkedit {

enum class CoreProblem {
  // The ROM file and the embedded tables.
  kRomSize,         // found: the file's size; expected: a ROM's
  kRampTableSize,   // found: the table's size; expected: its size
  kRampTableEntry,  // where.number: the row, where.column; found; expected: the limit
  // The loader's refusals. where.team (no name yet), where.field, where.at.
  kTeamEntryBelowBase,   // found: the entry; expected: the lowest address
  kTeamRecordOutside,    // found: the entry
  kFieldAddressOutside,  // found: the address
  kNoPicture,            // where.slot, where.at
  kSlotQuantiser,        // where.slot; found: the quantiser
  kFieldPastEnd,         // size: the field's length
  kTextUnterminated,     // a franchise name with no NUL
  kRosterUnterminated,   // a roster with no 0xFF
  kPlayerUnterminated,   // where.player: the player whose name has no NUL
  // The loader's warnings.
  kRomRosterGap,       // where.player: the unnamed one; first, last: the players left out
  kLongRoster,         // found: the players it holds; expected: the most loaded
  kLongRosterRunsOff,  // expected: the most loaded
  kNotSavable,         // text: the problem a save would meet (a save conflict)
  // Where the loader found a logo, or how long it took it to be (where.team).
  kLogoAddressOutside,    // expected: the slot's start
  kLogoAddressNoArea,     // where.at: where it points; expected: the slot's start
  kLogoAddressNoPicture,  // where.at: where it points; expected: the slot's start
  kLogoShared,            // other.team: the logo's owner; where.at: its place
  kLogoUpToLogoAreaEnd,   // where.at: the logo; size: the length taken
  kLogoUpToRecord,        // as above, up to the logo size record
  kLogoUpToImageEnd,      // as above, up to the end of the image
  kLogoUpToTeamData,      // as above; other.team: whose data, other.at: where
  kLogoUpToPicture,       // as above; other.at: the picture
  kLogoUpToFiller,        // as above; other.at: the filler
  // Team data a save would overwrite (where.team with its name, where.at).
  kRecordInFreeArea,  // the team record
  kRecordMoved,       // expected: where a save writes the record
  kNameInFreeArea,    // the team name, wholly inside
  kNameIntoFreeArea,  // the team name, reaching in
  kNameMoved,         // expected: where a save writes the name
  kFieldInFreeArea,   // where.field: skills, colours or comments
  kFieldIntoFreeArea,
  kFieldOverName,  // other.team: whose name
  kFieldOverRecords,
  kFieldOverTeamTable,
  kFieldOverPlayerListTable,
  kFieldOverLogoArea,
  kFieldOverPicture,  // other.slot: the picture's slot
  kFieldOverField,    // other: the team (maybe the same), field and at overlapped
  kFieldShared,       // other: the team and field sharing the bytes with other values
  // The writer's refusals.
  kNulInFranchise,   // where.at: the character, counted from 1
  kNulInPlayerName,  // where.player, where.at: the character
  kStat1RosterEnd,   // where.player with its name
  kInPlacePastEnd,   // where.field, where.at; size
  // A chosen picture (where.file) that the writer reads for where.slot (and
  // where.team, a logo's), or that a user chooses (where.slot -1: no owner named).
  kPictureUnreadable,            // text: the file layer's reason, which names the file
  kPictureOverRoom,              // found: its size; expected: the room
  kPictureNoMagic,               // no "BPEG" at its start
  kPictureHeaderShort,           // found: its size; expected: the header's
  kPictureNoQuality,             // found: the quantiser
  kLogoPastEnd,                  // where.team, where.slot, where.at; size
  kLogoBufferFull,               // found: the logos' size; expected: the buffer's; largest[0]
  kFreeAreaFull,                 // found: bytes over; expected: available; size: names and rosters
  kFreeAreaFullWithLogos,        // and other.team: the first logo moved; moved: their size
  kFreeAreaFullWithLogosAndPad,  // and one byte to start them at an even offset
  kSaveNotAsPlanned,
  // A picture chosen for an image slot (where.slot, where.file).
  kPictureMissing,   // no file at the path
  kWrongDimensions,  // found: the file's width, found_height; expected: the slot's
  kPictureTooBig,    // found: the file's size; expected: the slot's room
  kNoSuchPicture,    // a picture held in memory that has no such name
  // Roster gaps in the model (where.team with its name, where.player: the unnamed one).
  kRosterGap,  // left_out: the named players after it
  // The goalkeeper block closed by the league's rules (where.team with its name).
  kMadeGoalkeepers,  // left_out: the named players made goalkeepers
  // The values file: where.line; where.item (the value that was read).
  kNotValuesFile,         // the first line is not the header line; text: what it holds
  kUtf8ByteOrderMark,     // the header line comes after a UTF-8 byte order mark
  kUtf16,                 // the file is UTF-16 text; text: how it begins, in hex
  kUnknownSection,        // text: the item
  kValueMissing,          // the file ends where `where.item` is due
  kSectionLength,         // where.section; found: the values it holds; expected: the
                          // format's count; text: what they are ("names")
  kTeamLineMissing,       // the file ends before "Team <where.team>"
  kNotANumber,            // text: the item found
  kNotAColour,            // text: the item found
  kStat1Is255,            // where.item: stat 1 of a player
  kNulInName,             // where.item: a player's name; text: the name
  kValuesFileUnreadable,  // text: the file layer's reason, which names the file
  kValuesFileTooLarge,    // where.file; expected: the limit
  kPlayersLeftOut,        // where.team with its name, where.player: the unnamed one;
                          // left_out: the named players after it
  kTooManyPlayers,        // where.team with its name; found: players listed; expected: 32;
                          // left_out: the named ones past 32
  // What an export cannot carry back (where.item: the text's owner).
  kCommaInText,  // text: the text
  kLineBreakInText,
  kPlayersAfterUnnamed,  // where.team with its name, where.player: the unnamed; left_out
  // Roster operations refused by the league's rules (where.team with its name).
  kRosterFull,             // found: the named players it holds; size: how many more; left_out:
                           // the named players that would go past slot 32
  kGoalkeeperBlockBroken,  // left_out: the named skaters that would follow a goalkeeper
  kNamedAfterRosterEnd,    // where.player: the unnamed one; left_out: the named players after it
  kTradeCounts,            // found: the players given; other.team with its name; expected:
                           // the players taken
  kMoveToSameTeam,         // the players would move to the team they are in
  // Comma-separated text (where.line).
  kCsvQuoteOpen,       // a quoted field not closed before the end
  kCsvTextAfterQuote,  // text after a closing quote, before the next comma
  // The players spreadsheet: where.line; where.column and where.column_name.
  kPlayersNoHeader,          // the file holds no line naming the columns
  kPlayersKeyColumnMissing,  // expected_text: the column ("Team" or "Slot")
  kPlayersUnknownColumn,     // text: the column's name; expected_text: the known ones
  kPlayersRepeatedColumn,    // text: the column's name; found: its first column
  kPlayersBadCell,           // text: the cell; expected_text: what it must be
  kPlayersNameTooLong,       // text: the cell; found: its characters; expected: the limit
  kPlayersNotLatin1,         // text: the cell
  kPlayersRowRepeated,       // where.team, where.player; found: the line that gave it first
  kPlayersExtraField,        // text: the field, where.number its place; found: the fields;
                             // expected: the columns
  kPlayersFileTooLarge,      // where.file; expected: the limit
  // Lists given on the command line.
  kBadTeamList,  // text: the item; expected_text: the whole list
  kBadPartList,  // text: the item; expected_text: the part names
};

// Which value of a values file a problem is about.
enum class ValuesItem {
  kNone,
  kTeamName,       // where.team
  kFranchiseName,  // where.team
  kSkill,          // where.team, where.number: the skill
  kStartColour,    // where.team, where.kit, where.number: the section
  kEndColour,      // where.team, where.kit, where.number: the section
  kStat,           // where.team, where.player, where.number: the stat
  kPlayerName,     // where.team, where.player
  kPicturePath,    // where.slot
  kComment,        // where.team, where.number: the comment
};

struct Where {
  int team = 0;             // 1 to 28; 0 for none
  std::string team_name{};  // as the model holds it; empty while the loader has not read it
  int field = 0;            // TeamRecord field 1 to 9; 0 for none
  int player = 0;           // 1 to 32; 0 for none
  std::string player_name{};
  int slot = -1;  // 0 to 90; -1 for none
  std::string slot_label{};
  std::string file{};  // a path as the user gave it
  int line = 0;        // a line of a values file, counted from 1; 0 for none
  ValuesItem item = ValuesItem::kNone;
  int number = 0;         // a skill, stat, section or comment number
  int kit = 0;            // 0 home, 1 away
  int column = 0;         // a column of the ramp table
  std::string section{};  // a values file section being read, and the line it begins on
  int section_line = 0;
  std::uint64_t at = 0;       // a file offset in the ROM, or a character in a text counted from 1
  std::string column_name{};  // a column of a spreadsheet, beside where.column
};

// A player by number and name.
struct Named {
  int number = 0;
  std::string name{};
};

// A team's item that takes room (a franchise name, a roster, a logo: where.file
// for a chosen picture), for a refusal that names the largest.
struct Sized {
  Where owner{};
  std::uint64_t size = 0;
};

struct CoreError {
  CoreProblem problem;
  Where where{};
  std::uint64_t expected = 0;
  std::uint64_t found = 0;
  std::uint64_t expected_height = 0;  // pictures: the heights beside the widths
  std::uint64_t found_height = 0;
  std::uint64_t size = 0;   // how long the thing at where.at is
  std::uint64_t moved = 0;  // the FreeArea: the logos moved there
  std::string text{};       // a text found, or a reason that comes from elsewhere
  Where other{};            // another team, field, slot or place the problem involves
  int first = 0;            // a range of players, counted from 1
  int last = 0;
  std::string expected_text{};    // a text expected: a header line, the section names
  std::vector<Named> left_out{};  // players left out: their number in the roster and name
  std::array<std::vector<Sized>, 3> largest{};  // the largest items, largest first
};

// One sentence, e.g. "team 5: skills at 4194298 (7 bytes) runs past the end of the image".
std::string Describe(const CoreError& error);

// The plain Error with Describe()'s sentence, for callers that only show it.
inline Error ToError(const CoreError& error) {
  return Error{Describe(error)};
}

template <class T>
using CoreResult = Result<T, CoreError>;

}  // namespace rinkedit
