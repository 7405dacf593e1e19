// A chosen picture (where.file) that cannot go into an image slot: the kinds
// of the CoreErrors of rom/picture_check.h, rom/bpeg_header.h and the writer,
// with their words.
#pragma once

#include "base/core_error.h"
#include "rom/problem_parts.h"

namespace rinkedit::rom_problem {

// A picture the writer reads for where.slot (and where.team, a logo's), or that
// a user chooses (where.slot -1: no owner named).
// text: the file layer's reason, which names the file
inline constexpr ProblemKind kPictureUnreadable{"{owner}{text}", kRomParts};
// found: its size; expected: the room
inline constexpr ProblemKind kPictureOverRoom{
    "{owner}{file} is {found:bytes}, {over:bytes} over the {expected:bytes} the slot can take",
    kRomParts};
// no "BPEG" at its start
inline constexpr ProblemKind kPictureNoMagic{"{owner}{file} does not begin with \"BPEG\"",
                                             kRomParts};
// found: its size; expected: the header's
inline constexpr ProblemKind kPictureHeaderShort{
    "{owner}{file} is {found:bytes}, shorter than a picture header ({expected:bytes})", kRomParts};
// found: the quantiser
inline constexpr ProblemKind kPictureNoQuality{
    "{owner}{file} has quantiser {found}, which has no quality", kRomParts};

// A picture chosen for an image slot (where.slot, where.file).
// no file at the path
inline constexpr ProblemKind kPictureMissing{"File {file} does not exist - ignored!", kRomParts};
// found: the file's width, found_height; expected: the slot's
inline constexpr ProblemKind kWrongDimensions{
    "{file} is {found:pixels}; the picture in {slot} is {expected:pixels}", kRomParts};
// found: the file's size; expected: the slot's room
inline constexpr ProblemKind kPictureTooBig{
    "{file} is {found:bytes}, {over:bytes} more than the {expected:bytes} {slot} can take",
    kRomParts};
// a picture held in memory that has no such name
inline constexpr ProblemKind kNoSuchPicture{"cannot open {file}: no such picture", kRomParts};

}  // namespace rinkedit::rom_problem
