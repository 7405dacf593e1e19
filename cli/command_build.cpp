// rinkedit-cli build ROM [VALUES.txt] -o OUT.rom: loads ROM, imports the values
// file if one is given ("-" for standard input), and writes OUT.rom through the
// editor's writer, every value rewritten as a save in the window does. Loader
// warnings and picture paths the import clears are warnings (refusals under
// --strict); a refused import leaves OUT.rom untouched.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "cli/commands.h"
#include "cli/load_rom.h"
#include "cli/warnings.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "values/values_reader.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string values;  // empty: no values file
  std::string output;
  bool strict = false;
};

constexpr const char* kStandardStream = "-";

// The import's reason on one line, naming the values file.
std::string ImportReason(const std::string& values, const ImportRefusal& refusal) {
  switch (refusal.problem) {
    case ImportProblem::kCannotRead:
    case ImportProblem::kTooLarge:
      return refusal.message;  // names the file already
    case ImportProblem::kInvalidFile:
      return values + ": invalid file: " + refusal.message;
    default:
      return values + ": " + refusal.message;
  }
}

// A message box's prompt on one line.
std::string OneLine(std::string prompt) {
  for (char& c : prompt) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return prompt;
}

void Build(const Options& options, int& exit_status) {
  Result<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) {
    exit_status = kExitRefused;
    return;
  }
  std::vector<std::string> warnings = loaded->warnings;

  std::vector<InputFile> inputs;
  if (!options.values.empty()) {
    const bool from_stdin = options.values == kStandardStream;
    const std::string shown = from_stdin ? "standard input" : options.values;
    ImportResult imported = from_stdin
                                ? ImportValuesStandardInput(loaded->model)
                                : ImportValuesFile(PathFromUtf8(options.values), loaded->model);
    if (!imported) {
      std::cerr << "rinkedit-cli: " << ImportReason(shown, imported.refusal()) << "\n";
      exit_status = kExitRefused;
      return;
    }
    for (const ClearedPicture& cleared : imported.value().cleared_pictures) {
      warnings.push_back(shown + ": slot " + std::to_string(cleared.slot) + ": " + cleared.path +
                         ": " + OneLine(cleared.message.prompt));
    }
    loaded->model = std::move(imported).value().model;
    if (!from_stdin) inputs.push_back({PathFromUtf8(options.values), "the values file"});
  }
  if (!ReportWarnings(warnings, options.strict)) {
    exit_status = kExitRefused;
    return;
  }

  const FilePictureSource pictures;
  const Status saved = SaveRom(PathFromUtf8(options.output), PathFromUtf8(options.rom),
                               loaded->image, loaded->model, pictures, inputs);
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
      "Load ROM, import VALUES.txt if given, and write OUT.rom through the editor's writer "
      "(names, rosters, colours, logos and comments rewritten)");
  command->add_option("ROM", options->rom, "the ROM file to read")->required();
  command->add_option("VALUES.txt", options->values,
                      "a values file to import first, - for standard input; relative picture "
                      "paths in it are taken relative to its folder (to the current folder for "
                      "standard input)");
  command->add_option("-o,--output", options->output, "the ROM file to write; never ROM itself")
      ->required();
  AddStrictFlag(*command, options->strict);
  command->callback([options, &exit_status] { Build(*options, exit_status); });
}

}  // namespace rinkedit::cli
