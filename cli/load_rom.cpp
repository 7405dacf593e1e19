#include "cli/load_rom.h"

#include <iostream>

#include "base/file_io.h"

namespace rinkedit::cli {

namespace {

void ReportRefusal(const std::string& path, const Error& error) {
  const std::string& reason = error.message;
  std::cerr << "rinkedit-cli: " << (reason.find(path) == std::string::npos ? path + ": " : "")
            << reason << "\n";
}

}  // namespace

Result<LoadedRom> LoadRomOrReport(const std::string& path) {
  Result<LoadedRom> loaded = ParseRomFile(PathFromUtf8(path));
  if (!loaded) ReportRefusal(path, loaded.error());
  return loaded;
}

Result<RomImage> ReadRomOrReport(const std::string& path) {
  Result<RomImage> image = ReadRomFile(PathFromUtf8(path));
  if (!image) ReportRefusal(path, image.error());
  return image;
}

Status ParseOrReport(const std::string& path, const RomImage& image, ParsedLeague& parsed) {
  Status status = ParseImage(image, parsed);
  if (!status) ReportRefusal(path, status.error());
  return status;
}

Result<std::vector<std::uint8_t>> ReadFileOrReport(const std::string& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFile(PathFromUtf8(path));
  if (!bytes) std::cerr << "rinkedit-cli: " << bytes.error().message << "\n";
  return bytes;
}

}  // namespace rinkedit::cli
