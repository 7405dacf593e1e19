#include "cli/load_rom.h"

#include <iostream>

#include "base/file_io.h"

namespace rinkedit::cli {

Result<LoadedRom> LoadRomOrReport(const std::string& path) {
  Result<LoadedRom> loaded = ParseRomFile(PathFromUtf8(path));
  if (!loaded) {
    const std::string& reason = loaded.error().message;
    std::cerr << "rinkedit-cli: " << (reason.find(path) == std::string::npos ? path + ": " : "")
              << reason << "\n";
  }
  return loaded;
}

}  // namespace rinkedit::cli
