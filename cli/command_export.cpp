// rinkedit-cli export ROM OUT.txt: writes the values file of a ROM.
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/load_rom.h"
#include "rom/rom_loader.h"
#include "values/values_writer.h"

namespace rinkedit::cli {

void AddExportCommand(CLI::App& app, int& exit_status) {
  struct Options {
    std::string rom;
    std::string out;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command =
      app.add_subcommand("export", "Write every editable value of ROM to the values file OUT.txt");
  command->add_option("ROM", options->rom, "the ROM file to read")->required();
  command->add_option("OUT.txt", options->out, "the values file to write")->required();
  command->callback([options, &exit_status] {
    const Result<LoadedRom> loaded = LoadRomOrReport(options->rom);
    if (!loaded) {
      exit_status = kExitRefused;
      return;
    }
    const Status saved =
        SaveValues(options->out, loaded->model, {{options->rom, "the loaded ROM"}});
    if (!saved) {
      std::cerr << "rinkedit-cli: " << saved.error().message << "\n";
      exit_status = kExitRefused;
    }
  });
}

}  // namespace rinkedit::cli
