// The sample ROM, made and loaded once per test process.
#pragma once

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

}  // namespace rinkedit::testing
