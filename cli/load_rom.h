// Reading the files a subcommand works on, with the refusal on stderr.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "rom/rom_loader.h"

namespace rinkedit::cli {

// ParseRomFile(path); a refusal is printed on stderr, naming the file when the
// reason does not already (reasons about its content do not).
Result<LoadedRom> LoadRomOrReport(const std::string& path);

// The whole file, of any size; a refusal names it and the system's reason.
Result<std::vector<std::uint8_t>> ReadFileOrReport(const std::string& path);

}  // namespace rinkedit::cli
