// What the loader refuses and warns of as it reads a ROM (rom/rom_loader.h):
// the kinds of its CoreErrors, with their words.
#pragma once

#include "base/core_error.h"
#include "rom/problem_parts.h"

namespace rinkedit::rom_problem {

// The ROM file.
// found: the file's size; expected: a ROM's
inline constexpr ProblemKind kRomSize{"file is {found} bytes, a ROM is {expected}", kRomParts};
// text: the file layer's reason, which names the file
inline constexpr ProblemKind kRomUnreadable{"{text}", kRomParts};

// The loader's refusals. where.team (no name yet), where.field, where.at.
// found: the entry; expected: the lowest address
inline constexpr ProblemKind kTeamEntryBelowBase{
    "{team}: the team table entry {found:hex} is below {expected:hex}", kRomParts};
// found: the entry
inline constexpr ProblemKind kTeamRecordOutside{
    "{team}: the team table entry {found:hex} points to a team record outside the image",
    kRomParts};
// found: the address
inline constexpr ProblemKind kFieldAddressOutside{
    "{team}: {field} address {found:hex} is outside the image ({first address} to {last address})",
    kRomParts};
// where.slot, where.at
inline constexpr ProblemKind kNoPicture{"{slot} has no picture at {at}", kRomParts};
// where.slot; found: the quantiser
inline constexpr ProblemKind kSlotQuantiser{"{slot} has quantiser {found}, which has no quality",
                                            kRomParts};
// size: the field's length
inline constexpr ProblemKind kFieldPastEnd{
    "{team}: {field} at {at} ({size:bytes}) runs past the end of the image", kRomParts};
// a franchise name with no NUL
inline constexpr ProblemKind kTextUnterminated{
    "{team}: {field} has no terminating NUL before the end of the image", kRomParts};
// a roster with no 0xFF
inline constexpr ProblemKind kRosterUnterminated{
    "{team}: {field} has no terminating 0xFF before the end of the image", kRomParts};
// where.player: the player whose name has no NUL
inline constexpr ProblemKind kPlayerUnterminated{
    "{team}: {field} player {player} has no terminating NUL before the end of the image",
    kRomParts};

// The loader's warnings.
// where.player: the unnamed one; first, last: the players left out
inline constexpr ProblemKind kRomRosterGap{
    "{team}: {team name}'s player {player} has no name; a save ends the roster there and leaves "
    "out {players}",
    kRomParts};
// found: the players it holds; expected: the most loaded
inline constexpr ProblemKind kLongRoster{
    "{team}: {team name}'s roster holds {found} players; only the first {expected} were loaded",
    kRomParts};
// expected: the most loaded
inline constexpr ProblemKind kLongRosterRunsOff{
    "{team}: {team name}'s roster holds more than {expected} players; only the first {expected} "
    "were loaded",
    kRomParts};
// text: the problem a save would meet (a save conflict)
inline constexpr ProblemKind kNotSavable{"{text}; the ROM can be viewed and exported but not saved",
                                         kRomParts};

// Where the loader found a logo, or how long it took it to be (where.team).
// expected: the slot's start
inline constexpr ProblemKind kLogoAddressOutside{
    "{team label}: the logo address lies outside the image; the logo is taken from its slot at "
    "{expected}",
    kRomParts};
// where.at: where it points; expected: the slot's start
inline constexpr ProblemKind kLogoAddressNoArea{
    "{team label}: the logo address points to {at}, outside the LogoArea and the FreeArea; the "
    "logo is taken from its slot at {expected}",
    kRomParts};
// where.at: where it points; expected: the slot's start
inline constexpr ProblemKind kLogoAddressNoPicture{
    "{team label}: the logo address points to {at}, where no picture begins; the logo is taken "
    "from its slot at {expected}",
    kRomParts};
// other.team: the logo's owner; where.at: its place
inline constexpr ProblemKind kLogoShared{
    "{team label}: the logo address points to team {other team}'s logo at {at}; a save gives each "
    "team a copy of it",
    kRomParts};
// where.at: the logo; size: the length taken
inline constexpr ProblemKind kLogoUpToLogoAreaEnd{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the end of the "
    "LogoArea are taken as the logo",
    kRomParts};
// as above, up to the logo size record
inline constexpr ProblemKind kLogoUpToRecord{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the logo size record "
    "are taken as the logo",
    kRomParts};
// as above, up to the end of the image
inline constexpr ProblemKind kLogoUpToImageEnd{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the end of the image "
    "are taken as the logo",
    kRomParts};
// as above; other.team: whose data, other.at: where
inline constexpr ProblemKind kLogoUpToTeamData{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to team {other team}'s "
    "data at {other at} are taken as the logo",
    kRomParts};
// as above; other.at: the picture
inline constexpr ProblemKind kLogoUpToPicture{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the picture at {other "
    "at} are taken as the logo",
    kRomParts};
// as above; other.at: the filler
inline constexpr ProblemKind kLogoUpToFiller{
    "{team label}: the logo at {at} has no recorded size; {size:bytes} up to a run of filler bytes "
    "at {other at} are taken as the logo",
    kRomParts};

// Team data a save would overwrite (where.team with its name, where.at).
// the team record
inline constexpr ProblemKind kRecordInFreeArea{
    "{team label}: the team record at {at} lies in the FreeArea, which a save fills", kRomParts};
// expected: where a save writes the record
inline constexpr ProblemKind kRecordMoved{
    "{team label}: the team record at {at} is not where a save writes it ({expected})", kRomParts};
// the team name, wholly inside
inline constexpr ProblemKind kNameInFreeArea{
    "{team label}: the team name at {at} lies in the FreeArea, which a save fills", kRomParts};
// the team name, reaching in
inline constexpr ProblemKind kNameIntoFreeArea{
    "{team label}: the team name at {at} reaches into the FreeArea, which a save fills", kRomParts};
// expected: where a save writes the name
inline constexpr ProblemKind kNameMoved{
    "{team label}: the team name at {at} is not where a save writes it ({expected})", kRomParts};
// where.field: skills, colours or comments
inline constexpr ProblemKind kFieldInFreeArea{
    "{team label}: the {field} at {at} lie in the FreeArea, which a save fills", kRomParts};
inline constexpr ProblemKind kFieldIntoFreeArea{
    "{team label}: the {field} at {at} reach into the FreeArea, which a save fills", kRomParts};
// other.team: whose name
inline constexpr ProblemKind kFieldOverName{
    "{team label}: the {field} at {at} overlap {other team label}'s name", kRomParts};
inline constexpr ProblemKind kFieldOverRecords{
    "{team label}: the {field} at {at} overlap the team records", kRomParts};
inline constexpr ProblemKind kFieldOverTeamTable{
    "{team label}: the {field} at {at} overlap the team table", kRomParts};
inline constexpr ProblemKind kFieldOverPlayerListTable{
    "{team label}: the {field} at {at} overlap the player list table", kRomParts};
inline constexpr ProblemKind kFieldOverLogoArea{
    "{team label}: the {field} at {at} overlap the LogoArea, where a save repacks the logos",
    kRomParts};
// other.slot: the picture's slot
inline constexpr ProblemKind kFieldOverPicture{
    "{team label}: the {field} at {at} overlap the picture of {other slot}", kRomParts};
// other: the team (maybe the same), field and at overlapped
inline constexpr ProblemKind kFieldOverField{
    "{team label}: the {field} at {at} overlap {whose}{other field} at {other at}", kRomParts};
// other: the team and field sharing the bytes with other values
inline constexpr ProblemKind kFieldShared{
    "{team label}: the {field} at {at} are also {whose}{other field}, which hold other values; a "
    "save can keep only one of them",
    kRomParts};

}  // namespace rinkedit::rom_problem
