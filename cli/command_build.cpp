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

// How a file argument is named in messages: "standard input" for "-".
std::string Shown(const std::string& argument) {
  return argument == kStandardStream ? std::string("standard input") : argument;
}

// The files build reads: the ROM, then the values file and the players
// spreadsheet when given. Nullopt after a usage error: both on standard input.
std::optional<std::vector<InputFile>> InputsOf(const Options& options) {
  std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  const bool values_from_stdin = options.values == kStandardStream;
  const bool players_from_stdin = options.players == kStandardStream;
  if (values_from_stdin && players_from_stdin) {
    Refuse("the values file and the players spreadsheet cannot both come from standard input");
    return std::nullopt;
  }
  if (values_from_stdin) {
    inputs.push_back({{}, "the values file on standard input", true});
  } else if (!options.values.empty()) {
    inputs.push_back({PathFromUtf8(options.values), "the values file"});
  }
  if (players_from_stdin) {
    inputs.push_back({{}, "the players spreadsheet on standard input", true});
  } else if (!options.players.empty()) {
    inputs.push_back({PathFromUtf8(options.players), "the players spreadsheet"});
  }
  return inputs;
}

// The teams and parts of the values file that are taken (--teams, --parts).
// Nullopt after a usage error.
std::optional<ValuesChoice> ChoiceOf(const Options& options) {
  ValuesChoice choice = EveryValue();
  if (options.teams.empty() && options.parts.empty()) return choice;
  if (options.values.empty()) {
    Refuse("--teams and --parts choose from a values file: give one");
    return std::nullopt;
  }
  if (!options.teams.empty()) {
    const CoreResult<std::array<bool, layout::kTeamCount>> teams = ParseTeamList(options.teams);
    if (!teams) {
      Refuse("--teams: " + Describe(teams.error()));
      return std::nullopt;
    }
    choice.teams = *teams;
  }
  // Chosen teams without --parts: all of their values, and no picture paths.
  choice.parts[static_cast<std::size_t>(ValuesPart::kPictures)] = options.teams.empty();
  if (!options.parts.empty()) {
    const CoreResult<std::array<bool, kValuesPartCount>> parts = ParsePartList(options.parts);
    if (!parts) {
      Refuse("--parts: " + Describe(parts.error()));
      return std::nullopt;
    }
    choice.parts = *parts;
  }
  return choice;
}

// Imports the values file into `model`, which then takes the values `choice`
// names; the players the file leaves out, the picture paths it clears and the
// parts --parts names that it has no section for join `warnings`. False after a refusal, `model`
// unchanged.
bool ApplyValuesFile(const Options& options, const ValuesChoice& choice, EditorModel& model,
                     std::vector<Warning>& warnings) {
  const std::string shown = Shown(options.values);
  const ImportResult imported = options.values == kStandardStream
                                    ? ImportValuesStandardInput(model)
                                    : ImportValuesFile(PathFromUtf8(options.values), model);
  if (!imported) {
    Refuse(ImportReason(shown, imported.error()));
    return false;
  }
  for (const CoreError& skipped : imported.value().text_skipped) {
    warnings.push_back({WarningKind::kTextSkipped, shown + ": " + Describe(skipped)});
  }
  for (const CoreError& left_out : imported.value().players_left_out) {
    warnings.push_back({WarningKind::kPlayersLeftOut, shown + ": " + Describe(left_out)});
  }
  for (const ClearedPicture& cleared : imported.value().cleared_pictures) {
    warnings.push_back({WarningKind::kPicture, shown + ": slot " + std::to_string(cleared.slot) +
                                                   ": " + cleared.path + ": " +
                                                   Describe(cleared.problem)});
  }
  if (!options.parts.empty()) {
    for (const CoreError& missing : PartsNotInFile(choice, imported.value().sections)) {
      warnings.push_back({WarningKind::kPartMissing, shown + ": " + Describe(missing)});
    }
  }
  model = TakeValues(model, imported.value().model, choice);
  return true;
}

// Imports the players spreadsheet into `model`; the players its goalkeeper
// rule made goalkeepers join `warnings`. False after a refusal, `model`
// unchanged.
bool ApplyPlayersFile(const Options& options, EditorModel& model, std::vector<Warning>& warnings) {
  CoreResult<PlayersImport> imported =
      options.players == kStandardStream ? ImportPlayersStandardInput(model)
                                         : ImportPlayersFile(PathFromUtf8(options.players), model);
  if (!imported) {
    const bool named = imported.error().problem == values_problem::kValuesFileUnreadable ||
                       imported.error().problem == values_problem::kPlayersFileTooLarge;
    Refuse(named ? Describe(imported.error())
                 : Shown(options.players) + ": " + Describe(imported.error()));
    return false;
  }
  PlayersImport& read = *imported;
  model = std::move(read.model);
  for (std::string& line : DescribeMadeGoalkeepers(model, read.made_goalkeepers)) {
    warnings.push_back({WarningKind::kGoalkeepers, std::move(line)});
  }
  return true;
}

// The model is written as the window would write it: with every team's
// goalkeepers in one block at the end of the roster. Each player the rule
// changed is a warning.
void CloseGoalkeepers(EditorModel& model, std::vector<Warning>& warnings) {
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(model);
  for (std::string& line : DescribeMadeGoalkeepers(model, made)) {
    warnings.push_back({WarningKind::kGoalkeepers, std::move(line)});
  }
}

// The ROM the writer builds from `loaded`, written to `output`; `loaded` then
// holds it. False after a refusal, nothing written.
bool WriteRom(const Options& options, const OutputName& output,
              const std::vector<InputFile>& other_inputs, LoadedRom& loaded,
              const PictureSource& pictures) {
  const CoreStatus saved = SaveRom(output, PathFromUtf8(options.rom), loaded.image, loaded.model,
                                   pictures, other_inputs);
  if (!saved) Refuse(Describe(saved.error()));
  return saved.ok();
}

// A patch of `kind` from the ROM as it was read to the ROM the writer builds
// from `loaded`, written to `output`; `loaded.model` then is the built one.
// Its size, or nullopt after a refusal, nothing written.
std::optional<std::size_t> WritePatch(const Options& options, PatchKind kind,
                                      const OutputName& output,
                                      const std::vector<InputFile>& other_inputs, LoadedRom& loaded,
                                      const PictureSource& pictures) {
  const std::span<const std::uint8_t> original = loaded.image.bytes();
  CoreResult<SavedPatch> saved =
      SavePatch(output, SaveInputs(PathFromUtf8(options.rom), loaded.model, other_inputs),
                loaded.image, loaded.model, pictures,
                [&](std::span<const std::uint8_t> target) -> Result<std::vector<std::uint8_t>> {
                  PatchResult<std::vector<std::uint8_t>> made = CreatePatch(kind, original, target);
                  if (!made) return ToError(made.error());
                  return std::move(made).value();
                });
  if (!saved) {
    Refuse(Describe(saved.error()));
    return std::nullopt;
  }
  loaded.model = std::move(saved->rom.model);
  return saved->patch_bytes;
}

// "wrote OUT (details; FreeArea ... bytes, LogoArea ... bytes)".
void ReportWritten(const OutputName& output, std::vector<std::string> details,
                   const EditorModel& model, const PictureSource& pictures) {
  if (const CoreResult<SpaceUse> space = MeasureSpace(model, pictures)) {
    details.push_back("FreeArea " + std::to_string(space->free_area.used) + " of " +
                      std::to_string(space->free_area.available) + " bytes, LogoArea " +
                      std::to_string(space->logo_area.used) + " of " +
                      std::to_string(space->logo_area.available) + " bytes");
  }
  std::string line = "wrote " + output.Shown();
  for (std::size_t i = 0; i < details.size(); ++i) line += (i == 0 ? " (" : "; ") + details[i];
  Say(details.empty() ? line : line + ")", output.standard_output);
}

void Build(const Options& options, int& exit_status) {
  exit_status = kExitUsage;
  const std::optional<std::vector<InputFile>> inputs = InputsOf(options);
  if (!inputs) return;
  const std::optional<ValuesChoice> choice = ChoiceOf(options);
  if (!choice) return;
  exit_status = kExitRefused;
  if (!StandardOutputIsNoInputOrReport(*inputs)) return;

  CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  std::vector<Warning> warnings = WarningsOf(WarningKind::kRom, loaded->warnings);
  if (!options.values.empty() && !ApplyValuesFile(options, *choice, loaded->model, warnings)) {
    return;
  }
  if (!options.players.empty() && !ApplyPlayersFile(options, loaded->model, warnings)) return;
  CloseGoalkeepers(loaded->model, warnings);
  if (!ReportWarnings(warnings, options.strict)) return;

  const FilePictureSource pictures;
  const OutputName output = OutputOfArgument(options.output);
  // The other inputs of the save: the values file and the spreadsheet; the
  // save adds the pictures.
  const std::vector<InputFile> other_inputs(inputs->begin() + 1, inputs->end());
  // Standard output carries the ROM itself; a patch is asked for by its name.
  const std::optional<PatchKind> kind =
      output.standard_output ? std::nullopt : PatchKindOfName(output.path);
  std::vector<std::string> details;
  if (!kind) {
    if (!WriteRom(options, output, other_inputs, *loaded, pictures)) return;
  } else {
    const std::optional<std::size_t> patch_bytes =
        WritePatch(options, *kind, output, other_inputs, *loaded, pictures);
    if (!patch_bytes) return;
    details.push_back(std::string(PatchKindName(*kind)) + " patch, " +
                      std::to_string(*patch_bytes) + " bytes");
  }
  exit_status = kExitDone;
  ReportWritten(output, std::move(details), loaded->model, pictures);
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
