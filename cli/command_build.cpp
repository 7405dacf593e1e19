// rinkedit-cli build ROM -o OUT.rom: loads ROM and writes OUT.rom through the
// editor's writer, every value rewritten as a save in the window does.
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string output;
};

void Build(const Options& options, int& exit_status) {
  Result<LoadedRom> loaded = ParseRomFile(options.rom);
  if (!loaded) {
    // Reasons about the file name it already; reasons about its content do not.
    const std::string& reason = loaded.error().message;
    std::cerr << "rinkedit-cli: "
              << (reason.find(options.rom) == std::string::npos ? options.rom + ": " : "") << reason
              << "\n";
    exit_status = kExitRefused;
    return;
  }
  for (const std::string& warning : loaded->warnings) std::cerr << "warning: " << warning << "\n";

  // Edits to the loaded model (such as a values file) are applied here.

  const FilePictureSource pictures;
  const Status saved = SaveRom(options.output, options.rom, loaded->image, loaded->model, pictures);
  if (!saved) {
    std::cerr << "rinkedit-cli: " << saved.error().message << "\n";
    exit_status = kExitRefused;
    return;
  }
  const Result<SpaceUse> space = MeasureSpace(loaded->model, pictures);
  std::cout << "wrote " << options.output;
  if (space) {
    std::cout << " (FreeArea " << space->free_area.used << " of " << space->free_area.available
              << " bytes, LogoArea " << space->logo_area.used << " of "
              << space->logo_area.available << " bytes)";
  }
  std::cout << "\n";
}

}  // namespace

void AddBuildCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "build",
      "Load ROM and write OUT.rom through the editor's writer (names, rosters, colours, "
      "logos and comments rewritten)");
  command->add_option("ROM", options->rom, "the ROM file to read")->required();
  command->add_option("-o,--output", options->output, "the ROM file to write; never ROM itself")
      ->required();
  command->callback([options, &exit_status] { Build(*options, exit_status); });
}

}  // namespace rinkedit::cli
