// rinkedit-cli export ROM OUT.txt: writes the values file of a ROM, or prints
// it when OUT.txt is "-". Values the file cannot carry back are warnings.
#include <cstdint>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "cli/commands.h"
#include "cli/load_rom.h"
#include "cli/warnings.h"
#include "rom/rom_loader.h"
#include "values/export_losses.h"
#include "values/values_writer.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string out;
  bool strict = false;
};

void Export(const Options& options, int& exit_status) {
  const Result<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) {
    exit_status = kExitRefused;
    return;
  }
  std::vector<std::string> warnings = loaded->warnings;
  for (std::string& loss : ExportLosses(loaded->model)) warnings.push_back(std::move(loss));
  if (!ReportWarnings(warnings, options.strict)) {
    exit_status = kExitRefused;
    return;
  }
  Status saved;
  if (options.out == "-") {
    const std::string text = ExportValues(loaded->model);
    saved = WriteStandardOutput(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } else {
    saved = SaveValues(PathFromUtf8(options.out), loaded->model,
                       {{PathFromUtf8(options.rom), "the loaded ROM"}});
  }
  if (!saved) {
    std::cerr << "rinkedit-cli: " << saved.error().message << "\n";
    exit_status = kExitRefused;
  }
}

}  // namespace

void AddExportCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "export", "Write every editable value of ROM to the values file OUT.txt (- for stdout)");
  command->add_option("ROM", options->rom, "the ROM file to read")->required();
  command->add_option("OUT.txt", options->out, "the values file to write; - for standard output")
      ->required();
  AddStrictFlag(*command, options->strict);
  command->callback([options, &exit_status] { Export(*options, exit_status); });
}

}  // namespace rinkedit::cli
