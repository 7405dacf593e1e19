#include "cli/load_rom.h"

#include <iostream>

namespace rinkedit::cli {

Result<LoadedRom> LoadRomOrReport(const std::string& path) {
  Result<LoadedRom> loaded = ParseRomFile(path);
  if (!loaded) {
    const std::string& reason = loaded.error().message;
    std::cerr << "rinkedit-cli: " << (reason.find(path) == std::string::npos ? path + ": " : "")
              << reason << "\n";
  }
  return loaded;
}

}  // namespace rinkedit::cli
