// The sample ROM, made and loaded once per test process.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "rom/rom_loader.h"
#include "sample/sample_rom.h"

namespace rinkedit::testing {

inline const LoadedRom& Sample() {
  static const LoadedRom sample = [] {
    CoreResult<LoadedRom> loaded = ParseRom(MakeSampleRom());
    if (!loaded) throw std::runtime_error(Describe(loaded.error()));
    return std::move(loaded).value();
  }();
  return sample;
}

// Where stat `stat` of player `player` of `team` lies in the image the team
// was loaded from: its roster's records, each 15 stats and a name ended by a NUL.
inline std::size_t StatOffset(const Team& team, int player, int stat) {
  std::size_t at = team.pointer(layout::kFieldPlayerList);
  for (int p = 1; p < player; ++p) at += layout::kStatCount + team.player(p).name.size() + 1;
  return at + static_cast<std::size_t>(stat - 1);
}

}  // namespace rinkedit::testing
