// rinkedit-cli apply PATCH ROM -o OUT: applies a BPS or IPS patch (told apart
// by its first bytes) to ROM and writes the result to OUT. A patch that is
// damaged or, for BPS, made for another file writes nothing. A result the
// editor would not load is still written, with the loader's reason as a warning.
#include <iostream>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/load_rom.h"
#include "patch/patch.h"
#include "rom/rom_loader.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string patch;
  std::string rom;
  std::string output;
};

void Apply(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const Result<std::vector<std::uint8_t>> patch = ReadFileOrReport(options.patch);
  if (!patch) return;
  const Result<std::vector<std::uint8_t>> rom = ReadFileOrReport(options.rom);
  if (!rom) return;
  const PatchResult<std::vector<std::uint8_t>> result = ApplyPatch(*patch, *rom);
  if (!result) {
    std::cerr << "rinkedit-cli: " << options.patch << ": " << Describe(result.error()) << "\n";
    return;
  }
  const Status written = WriteOutputAtomic(
      PathFromUtf8(options.output), *result,
      {{PathFromUtf8(options.patch), "the patch"}, {PathFromUtf8(options.rom), "the ROM"}});
  if (!written) {
    std::cerr << "rinkedit-cli: " << written.error().message << "\n";
    return;
  }
  std::cout << "wrote " << options.output << "\n";
  exit_status = kExitDone;

  const Result<LoadedRom> loaded = ParseRom(*result);
  if (!loaded) {
    std::cerr << "warning: " << options.output
              << " is not a ROM the editor loads: " << loaded.error().message << "\n";
    return;
  }
  for (const std::string& warning : loaded->warnings) std::cerr << "warning: " << warning << "\n";
}

}  // namespace

void AddApplyCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command =
      app.add_subcommand("apply", "Apply a BPS or IPS patch to ROM and write the result to OUT");
  command->add_option("PATCH", options->patch, "the patch, BPS or IPS")->required();
  command->add_option("ROM", options->rom, "the file to apply it to")->required();
  command->add_option("-o,--output", options->output, "the file to write; neither PATCH nor ROM")
      ->required();
  command->callback([options, &exit_status] { Apply(*options, exit_status); });
}

}  // namespace rinkedit::cli
