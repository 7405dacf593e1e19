// rinkedit-cli build ROM [VALUES.txt [--teams LIST] [--parts LIST]]
// [--players CSV] -o OUT: loads ROM, imports the values file if one is given
// ("-" for standard input; read whole, then only the teams and parts chosen
// are taken, values/values_parts.h), then the players spreadsheet (values/players_csv.h) if one is
// given, and builds the ROM the editor's writer would write, every value rewritten as a save in the
// window does. OUT receives that ROM ("-": on standard output), or, when its name ends in .bps or
// .ips, a patch from ROM as it was read to that ROM. As in the window, players the goalkeeper rule
// makes goalkeepers are changed (rom/league_rules.h). Loader warnings, picture paths the import
// clears, players the values file leaves out and players the goalkeeper rule changed are warnings
// (refusals under --strict); any refusal, of the import, the writer or the patch, leaves OUT
// untouched.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "cli/warnings.h"
#include "patch/patch.h"
#include "rom/league_rules.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "save/patch_save.h"
#include "save/rom_save.h"
#include "values/players_csv.h"
#include "values/spreadsheet_problems.h"
#include "values/values_parts.h"
#include "values/values_problems.h"
#include "values/values_reader.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string values;   // empty: no values file
  std::string players;  // empty: no players spreadsheet
  std::string teams;    // empty: every team of the values file
  std::string parts;    // empty: every part
  std::string output;
  bool strict = false;
};

// The import's reason, naming the values file.
std::string ImportReason(const std::string& values, const CoreError& refusal) {
  if (refusal.problem == values_problem::kValuesFileUnreadable ||
      refusal.problem == values_problem::kValuesFileTooLarge) {
    return Describe(refusal);  // names the file already
  }
  return values + (IsInvalidValuesFile(refusal) ? ": invalid file: " : ": ") + Describe(refusal);
}

void Build(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const bool values_from_stdin = options.values == kStandardStream;
  std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  if (values_from_stdin) {
    inputs.push_back({{}, "the values file on standard input", true});
  } else if (!options.values.empty()) {
    inputs.push_back({PathFromUtf8(options.values), "the values file"});
  }
  const bool players_from_stdin = options.players == kStandardStream;
  if (players_from_stdin && values_from_stdin) {
    Refuse("the values file and the players spreadsheet cannot both come from standard input");
    exit_status = kExitUsage;
    return;
  }
  if (players_from_stdin) {
    inputs.push_back({{}, "the players spreadsheet on standard input", true});
  } else if (!options.players.empty()) {
    inputs.push_back({PathFromUtf8(options.players), "the players spreadsheet"});
  }
  // Part of the values file: the teams and parts asked for.
  ValuesChoice choice = EveryValue();
  if (!options.teams.empty() || !options.parts.empty()) {
    if (options.values.empty()) {
      Refuse("--teams and --parts choose from a values file: give one");
      exit_status = kExitUsage;
      return;
    }
    if (!options.teams.empty()) {
      const CoreResult<std::array<bool, layout::kTeamCount>> teams = ParseTeamList(options.teams);
      if (!teams) {
        Refuse("--teams: " + Describe(teams.error()));
        exit_status = kExitUsage;
        return;
      }
      choice.teams = *teams;
    }
    // Chosen teams without --parts: all of their values, and no picture paths.
    choice.parts[static_cast<std::size_t>(ValuesPart::kPictures)] = options.teams.empty();
    if (!options.parts.empty()) {
      const CoreResult<std::array<bool, kValuesPartCount>> parts = ParsePartList(options.parts);
      if (!parts) {
        Refuse("--parts: " + Describe(parts.error()));
        exit_status = kExitUsage;
        return;
      }
      choice.parts = *parts;
    }
  }
  if (!StandardOutputIsNoInputOrReport(inputs)) return;

  Result<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  std::vector<Warning> warnings = WarningsOf(WarningKind::kRom, loaded->warnings);
  if (!options.values.empty()) {
    const std::string shown = values_from_stdin ? "standard input" : options.values;
    ImportResult imported = values_from_stdin
                                ? ImportValuesStandardInput(loaded->model)
                                : ImportValuesFile(PathFromUtf8(options.values), loaded->model);
    if (!imported) {
      Refuse(ImportReason(shown, imported.error()));
      return;
    }
    for (const CoreError& left_out : imported.value().players_left_out) {
      warnings.push_back({WarningKind::kPlayersLeftOut, shown + ": " + Describe(left_out)});
    }
    for (const ClearedPicture& cleared : imported.value().cleared_pictures) {
      warnings.push_back({WarningKind::kPicture, shown + ": slot " + std::to_string(cleared.slot) +
                                                     ": " + cleared.path + ": " +
                                                     Describe(cleared.problem)});
    }
    loaded->model = TakeValues(loaded->model, imported.value().model, choice);
  }
  if (!options.players.empty()) {
    const std::string shown = players_from_stdin ? "standard input" : options.players;
    CoreResult<PlayersImport> imported =
        players_from_stdin ? ImportPlayersStandardInput(loaded->model)
                           : ImportPlayersFile(PathFromUtf8(options.players), loaded->model);
    if (!imported) {
      const bool named = imported.error().problem == values_problem::kValuesFileUnreadable ||
                         imported.error().problem == values_problem::kPlayersFileTooLarge;
      Refuse(named ? Describe(imported.error()) : shown + ": " + Describe(imported.error()));
      return;
    }
    loaded->model = std::move(imported).value().model;
  }
  // The model is written as the window would write it: with every team's
  // goalkeepers in one block at the end of the roster.
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(loaded->model);
  for (std::string& line : DescribeMadeGoalkeepers(loaded->model, made)) {
    warnings.push_back({WarningKind::kGoalkeepers, std::move(line)});
  }
  if (!ReportWarnings(warnings, options.strict)) return;

  const FilePictureSource pictures;
  const OutputName output = OutputOfArgument(options.output);
  // Standard output carries the ROM itself; a patch is asked for by its name.
  const std::optional<PatchKind> kind =
      output.standard_output ? std::nullopt : PatchKindOfName(output.path);
  // The other inputs of the save: the values file; the save adds the pictures.
  const std::vector<InputFile> other_inputs(inputs.begin() + 1, inputs.end());
  std::vector<std::string> details;
  if (!kind) {
    const Status saved = SaveRom(output, PathFromUtf8(options.rom), loaded->image, loaded->model,
                                 pictures, other_inputs);
    if (!saved) {
      Refuse(saved.error().message);
      return;
    }
  } else {
    // A patch goes from the ROM as it was read to the ROM that would be written.
    const std::span<const std::uint8_t> original = loaded->image.bytes();
    Result<SavedPatch> saved = SavePatch(
        output, SaveInputs(PathFromUtf8(options.rom), loaded->model, other_inputs), loaded->image,
        loaded->model, pictures,
        [&](std::span<const std::uint8_t> target) -> Result<std::vector<std::uint8_t>> {
          PatchResult<std::vector<std::uint8_t>> made = CreatePatch(*kind, original, target);
          if (!made) return ToError(made.error());
          return std::move(made).value();
        });
    if (!saved) {
      Refuse(saved.error().message);
      return;
    }
    details.push_back(std::string(PatchKindName(*kind)) + " patch, " +
                      std::to_string(saved->patch_bytes) + " bytes");
    loaded->model = std::move(saved->rom.model);
  }
  exit_status = kExitDone;
  if (const Result<SpaceUse> space = MeasureSpace(loaded->model, pictures)) {
    details.push_back("FreeArea " + std::to_string(space->free_area.used) + " of " +
                      std::to_string(space->free_area.available) + " bytes, LogoArea " +
                      std::to_string(space->logo_area.used) + " of " +
                      std::to_string(space->logo_area.available) + " bytes");
  }
  std::string line = "wrote " + output.Shown();
  for (std::size_t i = 0; i < details.size(); ++i) line += (i == 0 ? " (" : "; ") + details[i];
  Say(details.empty() ? line : line + ")", output.standard_output);
}

}  // namespace

void AddBuildCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "build",
      "Load ROM, import VALUES.txt if given, and write OUT through the editor's writer "
      "(names, rosters, colours, logos and comments rewritten): a ROM, or a BPS or IPS patch "
      "from ROM when OUT ends in .bps or .ips");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  command
      ->add_option("VALUES.txt", options->values,
                   "a values file to import first, - for standard input; relative picture "
                   "paths in it are taken relative to its folder (to the current folder for "
                   "standard input)")
      ->check(NamesAFile());
  command
      ->add_option("-o,--output", options->output,
                   "the ROM or patch (.bps, .ips) to write, - for the ROM on standard output; "
                   "never an input file")
      ->required()
      ->check(NamesAFile());
  command
      ->add_option("--players", options->players,
                   "a players spreadsheet (CSV, as `players` writes it) to apply after the values "
                   "file, - for standard input: rows by Team and Slot, only the columns it has")
      ->check(NamesAFile());
  command
      ->add_option("--teams", options->teams,
                   "take only these teams of VALUES.txt, e.g. 3,7-9 (the file is still checked "
                   "whole)")
      ->check(NamesAFile());
  command
      ->add_option("--parts", options->parts,
                   "take only these parts of VALUES.txt: names, franchise, skills, colours, "
                   "comments, roster, pictures (default: all; with --teams all but pictures)")
      ->check(NamesAFile());
  AddStrictFlag(*command, options->strict);
  command->callback([options, &exit_status] { Build(*options, exit_status); });
}

}  // namespace rinkedit::cli
