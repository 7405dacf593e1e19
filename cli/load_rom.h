// Loading the ROM a subcommand works on, with the refusal on stderr.
#pragma once

#include <string>

#include "base/result.h"
#include "rom/rom_loader.h"

namespace rinkedit::cli {

// ParseRomFile(path); a refusal is printed on stderr, naming the file when the
// reason does not already (reasons about its content do not).
Result<LoadedRom> LoadRomOrReport(const std::string& path);

}  // namespace rinkedit::cli
