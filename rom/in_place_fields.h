// The team data a save rewrites where the loader found it: skills (TeamRecord
// +28), home and away colours (+8, +12) and comments (+32). The writer and the
// check that a save overwrites nothing it still needs share these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/editor_model.h"

namespace rinkedit {

// The fields in TeamRecord order: home colours, away colours, skills, comments.
inline constexpr int kInPlaceFields[] = {layout::kFieldHomeColours, layout::kFieldAwayColours,
                                         layout::kFieldSkills, layout::kFieldComments};

// How many bytes a save writes at one of kInPlaceFields.
std::size_t InPlaceLength(int field);

// The bytes a save writes at `field` of `team`: the 7 skills; 4 gradient
// sections of 16 big-endian ColourWords each (rom/written_gradients.h);
// 4 comments of 30 bytes: a comment that holds a whole field ended by a NUL
// within its 29 characters, as the loader reads one, as it is (the bytes after
// its NUL are the ROM's own, which the game never shows); any other cut or
// blank-filled to 29 characters and ended by a NUL.
std::vector<std::uint8_t> InPlaceBytes(const Team& team, int field);

// Whether `comment` is a whole comment field that the game ends within its 29
// characters: one a save writes as it is.
bool EndsInItsField(const std::string& comment);

}  // namespace rinkedit
