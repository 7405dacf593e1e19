// rinkedit-cli players ROM [-o players.csv]: writes the players spreadsheet of
// a ROM (values/players_csv.h), or prints it when -o is "-" or left out (to a
// terminal with control bytes escaped). Names it cannot carry back are warnings.
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "cli/warnings.h"
#include "rom/rom_loader.h"
#include "values/players_csv.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  // Leaving -o out and writing "-" both store this text, so OutputOfArgument turns either into
  // standard output.
  std::string out = std::string(kStandardStream);
  bool strict = false;
};

void WritePlayers(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  std::vector<Warning> warnings = WarningsOf(WarningKind::kRom, loaded->warnings);
  for (std::string& loss : PlayersExportLosses(loaded->model)) {
    warnings.push_back({WarningKind::kSpreadsheetLoss, std::move(loss)});
  }
  if (!ReportWarnings(warnings, options.strict)) return;
  if (Status saved = SavePlayers(OutputOfArgument(options.out), loaded->model, inputs); !saved) {
    Refuse(saved.error().message);
    return;
  }
  exit_status = kExitDone;
}

}  // namespace

void AddPlayersCommand(CLI::App& app, int& exit_status) {
  // CLI11 fills these fields and runs the callback during parsing, after this function has
  // returned. The callback's copy of the pointer keeps them alive until then; a local Options
  // would dangle.
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "players",
      "Write the players spreadsheet of ROM: one CSV row per named player, for spreadsheet "
      "programs; build --players reads it back");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  command
      ->add_option("-o,--output", options->out,
                   "the CSV file to write; - or left out for standard output")
      ->check(NamesAFile());
  AddStrictFlag(*command, options->strict);
  command->callback([options, &exit_status] { WritePlayers(*options, exit_status); });
}

}  // namespace rinkedit::cli
