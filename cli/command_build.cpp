// rinkedit-cli build ROM [VALUES.txt] -o OUT: loads ROM, imports the values
// file if one is given, and builds the ROM the editor's writer would write,
// every value rewritten as a save in the window does. OUT receives that ROM,
// or, when its name ends in .bps or .ips, a patch from ROM as it was read to
// that ROM. A picture path the import clears is a warning; any refusal, of the
// import, the writer or the patch, leaves OUT untouched.
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/load_rom.h"
#include "cli/output_file.h"
#include "patch/patch.h"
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
};

// The import's reason on one line, naming the values file.
std::string ImportReason(const std::string& values, const ImportRefusal& refusal) {
  switch (refusal.problem) {
    case ImportProblem::kCannotRead:
      return refusal.message;  // names the file already
    case ImportProblem::kInvalidFile:
      return values + ": invalid file: " + refusal.message;
    default:
      return values + ": " + refusal.message;
  }
}

// The files a build reads, none of which it may write over.
std::vector<InputFile> Inputs(const Options& options, const EditorModel& model) {
  std::vector<InputFile> inputs = {{"the loaded ROM", options.rom},
                                   {"the values file", options.values}};
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    if (!model.slot_file(slot).empty()) {
      inputs.push_back({"the picture of slot " + std::to_string(slot), model.slot_file(slot)});
    }
  }
  return inputs;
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
  for (const std::string& warning : loaded->warnings) std::cerr << "warning: " << warning << "\n";

  if (!options.values.empty()) {
    ImportResult imported = ImportValuesFile(options.values, loaded->model);
    if (!imported) {
      std::cerr << "rinkedit-cli: " << ImportReason(options.values, imported.refusal()) << "\n";
      exit_status = kExitRefused;
      return;
    }
    for (const ClearedPicture& cleared : imported.value().cleared_pictures) {
      std::cerr << "warning: " << options.values << ": slot " << cleared.slot << ": "
                << cleared.path << ": " << OneLine(cleared.message.prompt) << "\n";
    }
    loaded->model = std::move(imported).value().model;
  }

  const FilePictureSource pictures;
  const Result<BuiltRom> built = BuildRom(loaded->image, loaded->model, pictures);
  if (!built) {
    std::cerr << "rinkedit-cli: " << built.error().message << "\n";
    exit_status = kExitRefused;
    return;
  }
  // A patch goes from the ROM as it was read to the ROM that would be written.
  const std::optional<PatchKind> kind = PatchKindOfName(options.output);
  std::vector<std::uint8_t> patch;
  if (kind) {
    PatchResult<std::vector<std::uint8_t>> made =
        CreatePatch(*kind, loaded->image.bytes(), built->image.bytes());
    if (!made) {
      std::cerr << "rinkedit-cli: " << Describe(made.error()) << "\n";
      exit_status = kExitRefused;
      return;
    }
    patch = std::move(made).value();
  }
  const Status written = WriteOutput(
      options.output, kind ? std::span<const std::uint8_t>(patch) : built->image.bytes(),
      Inputs(options, loaded->model));
  if (!written) {
    std::cerr << "rinkedit-cli: " << written.error().message << "\n";
    exit_status = kExitRefused;
    return;
  }
  const Result<SpaceUse> space = MeasureSpace(built->model, pictures);
  std::vector<std::string> details;
  if (kind) {
    details.push_back(std::string(PatchKindName(*kind)) + " patch, " +
                      std::to_string(patch.size()) + " bytes");
  }
  if (space) {
    details.push_back("FreeArea " + std::to_string(space->free_area.used) + " of " +
                      std::to_string(space->free_area.available) + " bytes, LogoArea " +
                      std::to_string(space->logo_area.used) + " of " +
                      std::to_string(space->logo_area.available) + " bytes");
  }
  std::cout << "wrote " << options.output;
  for (std::size_t i = 0; i < details.size(); ++i)
    std::cout << (i == 0 ? " (" : "; ") << details[i];
  std::cout << (details.empty() ? "\n" : ")\n");
}

}  // namespace

void AddBuildCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "build",
      "Load ROM, import VALUES.txt if given, and write OUT through the editor's writer "
      "(names, rosters, colours, logos and comments rewritten): a ROM, or a BPS or IPS patch "
      "from ROM when OUT ends in .bps or .ips");
  command->add_option("ROM", options->rom, "the ROM file to read")->required();
  command->add_option("VALUES.txt", options->values,
                      "a values file to import first; relative picture paths in it are taken "
                      "relative to its folder");
  command
      ->add_option("-o,--output", options->output,
                   "the ROM or patch (.bps, .ips) to write; never an input file")
      ->required();
  command->callback([options, &exit_status] { Build(*options, exit_status); });
}

}  // namespace rinkedit::cli
