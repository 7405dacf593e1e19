// A synthetic league ROM that passes every check of the loader: invented teams
// and players, varied rosters (team 3 has no players, team 1 has 32), colour
// blocks, skills, comments with bytes after their NUL, a BPEG header at every
// slot, logos back to back in the LogoArea as the slot table places them. Used
// by the tests, the benchmarks, `make run` and `rinkedit-cli sample`. It is
// made entirely by this code and deterministic for a given seed.
#pragma once

#include <cstdint>
#include <vector>

namespace rinkedit {

std::vector<std::uint8_t> MakeSampleRom(std::uint32_t seed = 1);

}  // namespace rinkedit
