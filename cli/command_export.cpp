// rinkedit-cli export ROM OUT.txt (or -o OUT.txt): writes the values file of a
// ROM, or prints it when OUT.txt is "-". Values the file cannot carry back are
// warnings.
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
#include "values/export_losses.h"
#include "values/values_writer.h"

namespace rinkedit::cli {
namespace {

// Writes the league of a loaded ROM out as a values file, in an order that leaves the output
// untouched until the warnings are settled. Export loads the ROM, joins the loader's warnings with
// the losses ExportLosses finds in the model, and saves only if ReportWarnings lets it go on.
// AddExportCommand binds the arguments to a shared Options that the callback keeps alive.
struct Options {
  std::string rom;
  std::string out;
  bool strict = false;
};

void Export(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  std::vector<Warning> warnings = WarningsOf(WarningKind::kRom, loaded->warnings);
  for (std::string& loss : ExportLosses(loaded->model)) {
    warnings.push_back({WarningKind::kValuesLoss, std::move(loss)});
  }
  if (!ReportWarnings(warnings, options.strict)) return;
  if (Status saved = SaveValues(OutputOfArgument(options.out), loaded->model, inputs); !saved) {
    Refuse(saved.error().message);
    return;
  }
  exit_status = kExitDone;
}

}  // namespace

void AddExportCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "export", "Write every editable value of ROM to the values file OUT.txt (- for stdout)");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  CLI::Option* positional =
      command
          ->add_option("OUT.txt", options->out, "the values file to write; - for standard output")
          ->check(NamesAFile());
  // -o as every other command names its output; the positional form stays.
  command
      ->add_option("-o,--output", options->out,
                   "the values file to write, as OUT.txt; - for standard output")
      ->check(NamesAFile())
      ->excludes(positional);
  AddStrictFlag(*command, options->strict);
  command->callback([options, &exit_status] {
    if (options->out.empty()) throw CLI::RequiredError("OUT.txt or -o,--output");
    Export(*options, exit_status);
  });
}

}  // namespace rinkedit::cli
