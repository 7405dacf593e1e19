/*
 * Reads a ROM or a whole file and prints a failure's reason on std::cerr, still returning the
 * failed Result so that the caller can stop.
 */
#include "cli/load_rom.h"

#include <iostream>

#include "base/file_io.h"

namespace rinkedit::cli {

Result<LoadedRom> LoadRomOrReport(const std::string& path) {
  Result<LoadedRom> loaded = ParseRomFile(PathFromUtf8(path));
  if (!loaded) {
    const std::string& reason = loaded.error().message;
    // A reason that already contains the path gets no prefix.
    std::cerr << "rinkedit-cli: " << (reason.find(path) == std::string::npos ? path + ": " : "")
              << reason << "\n";
  }
  return loaded;
}

Result<std::vector<std::uint8_t>> ReadFileOrReport(const std::string& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFile(PathFromUtf8(path));
  if (!bytes) std::cerr << "rinkedit-cli: " << bytes.error().message << "\n";
  return bytes;
}

}  // namespace rinkedit::cli
