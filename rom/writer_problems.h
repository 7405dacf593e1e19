// What the writer refuses as it lays out a new ROM (rom/rom_writer.h): the
// kinds of its CoreErrors, with their words. A chosen picture it cannot take
// is one of rom/picture_problems.h.
#pragma once

#include "base/core_error.h"
#include "rom/problem_parts.h"

namespace rinkedit::rom_problem {

// The model's values a ROM cannot hold.
// where.at: the character, counted from 1
inline constexpr ProblemKind kNulInFranchise{
    "{team label}: the franchise name holds a NUL byte at character {at}, which would end it early",
    kRomParts};
// where.player, where.at: the character
inline constexpr ProblemKind kNulInPlayerName{
    "{team label}, player {player}: the name holds a NUL byte at character {at}, which would end "
    "it early",
    kRomParts};
// where.player with its name
inline constexpr ProblemKind kStat1RosterEnd{
    "{team label}, player {player} ({player name}): stat 1 is 255, the byte that ends a roster; at "
    "most 254 can be written",
    kRomParts};
// where.field, where.at; size
inline constexpr ProblemKind kInPlacePastEnd{
    "{team label}: the {field} at {at} ({size:bytes}) run past the end of the image", kRomParts};

// The room a save needs.
// where.team, where.slot, where.at; size
inline constexpr ProblemKind kLogoPastEnd{
    "{owner}the logo at {at} ({size:bytes}) runs past the end of the image", kRomParts};
// found: the logos' size; expected: the buffer's; largest[0]
inline constexpr ProblemKind kLogoBufferFull{
    "the 28 team logos take {found:bytes}, {over:bytes} over the {expected:bytes} of the logo "
    "buffer. The largest: {largest logos 1}",
    kRomParts};
// found: bytes over; expected: available; size: names and rosters
inline constexpr ProblemKind kFreeAreaFull{
    "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, of "
    "{expected:bytes} available. The largest franchise names: {largest 1}; rosters: {largest 2}",
    kRomParts};
// and other.team: the first logo moved; moved: their size
inline constexpr ProblemKind kFreeAreaFullWithLogos{
    "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, the logos "
    "of {moved teams} that do not fit the LogoArea {moved:bytes}, of {expected:bytes} available. "
    "The largest franchise names: {largest 1}; rosters: {largest 2}; logos: {largest logos 3}",
    kRomParts};
// and one byte to start them at an even offset
inline constexpr ProblemKind kFreeAreaFullWithLogosAndPad{
    "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, the logos "
    "of {moved teams} that do not fit the LogoArea {moved:bytes} and 1 byte to start them at an "
    "even offset, of {expected:bytes} available. The largest franchise names: {largest 1}; "
    "rosters: {largest 2}; logos: {largest logos 3}",
    kRomParts};
inline constexpr ProblemKind kSaveNotAsPlanned{
    "internal error: the new ROM could not be laid out as planned", kRomParts};

}  // namespace rinkedit::rom_problem
