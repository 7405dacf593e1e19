// rinkedit-cli apply PATCH ROM -o OUT: applies a BPS or IPS patch (told apart
// by its first bytes) to ROM and writes the result to OUT ("-": standard
// output). A patch that is damaged or, for BPS, made for another file writes
// nothing. A result the editor would not load is still written, with the
// loader's reason as a warning. Both files' sizes are checked before they are
// read, and a BPS patch's declared result before it is made.
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/league_source.h"
#include "cli/report.h"
#include "cli/warnings.h"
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
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.patch), "the patch"},
                                         {PathFromUtf8(options.rom), "the ROM"}};
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const Result<std::vector<std::uint8_t>> patch =
      ReadInputOrReport(options.patch, kMaxPatchFileSize, PatchFileRule());
  if (!patch) return;
  const std::uint64_t limit = MaxPatchedFileSize(PatchKind::kBps);
  const Result<std::vector<std::uint8_t>> rom = ReadInputOrReport(
      options.rom, limit, "a patch is applied to files of at most " + SizeText(limit));
  if (!rom) return;
  const PatchResult<std::vector<std::uint8_t>> result = ApplyPatch(*patch, *rom);
  if (!result) {
    Refuse(options.patch + ": " + Describe(result.error()));
    return;
  }
  const OutputName output = OutputOfArgument(options.output);
  if (const Status written = WriteOutput(output, *result, inputs); !written) {
    Refuse(written.error().message);
    return;
  }
  Say("wrote " + output.Shown(), output.standard_output);
  exit_status = kExitDone;

  const CoreResult<LoadedRom> loaded = ParseRom(*result);
  if (!loaded) {
    Warn(output.Shown() + " is not a ROM the editor loads: " + Describe(loaded.error()));
    return;
  }
  ReportWarnings(WarningsOf(WarningKind::kResult, loaded->warnings), false);
}

}  // namespace

void AddApplyCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command =
      app.add_subcommand("apply", "Apply a BPS or IPS patch to ROM and write the result to OUT");
  command->add_option("PATCH", options->patch, "the patch, BPS or IPS")
      ->required()
      ->check(NamesAFile());
  command->add_option("ROM", options->rom, "the file to apply it to")
      ->required()
      ->check(NamesAFile());
  command
      ->add_option("-o,--output", options->output,
                   "the file to write, - for standard output; neither PATCH nor ROM")
      ->required()
      ->check(NamesAFile());
  command->callback([options, &exit_status] { Apply(*options, exit_status); });
}

}  // namespace rinkedit::cli
