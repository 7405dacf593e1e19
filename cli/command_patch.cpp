// rinkedit-cli patch ORIGINAL MODIFIED -o OUT.bps|OUT.ips: writes a patch that
// turns ORIGINAL into MODIFIED, of the kind OUT's name ends in.
#include <iostream>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/load_rom.h"
#include "patch/patch.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string original;
  std::string modified;
  std::string output;
};

void MakePatch(const Options& options, int& exit_status) {
  const std::optional<PatchKind> kind = PatchKindOfName(options.output);
  if (!kind) {
    std::cerr << "rinkedit-cli: " << options.output
              << ": the patch file's name must end in .bps or .ips\n";
    exit_status = kExitUsage;
    return;
  }
  exit_status = kExitRefused;
  const Result<std::vector<std::uint8_t>> original = ReadFileOrReport(options.original);
  if (!original) return;
  const Result<std::vector<std::uint8_t>> modified = ReadFileOrReport(options.modified);
  if (!modified) return;
  const PatchResult<std::vector<std::uint8_t>> patch = CreatePatch(*kind, *original, *modified);
  if (!patch) {
    std::cerr << "rinkedit-cli: " << Describe(patch.error()) << "\n";
    return;
  }
  const Status written = WriteOutputAtomic(PathFromUtf8(options.output), *patch,
                                           {{PathFromUtf8(options.original), "the original file"},
                                            {PathFromUtf8(options.modified), "the modified file"}});
  if (!written) {
    std::cerr << "rinkedit-cli: " << written.error().message << "\n";
    return;
  }
  std::cout << "wrote " << options.output << " (" << PatchKindName(*kind) << " patch, "
            << patch->size() << " bytes)\n";
  exit_status = kExitDone;
}

}  // namespace

void AddPatchCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "patch", "Write a BPS or IPS patch (by OUT's name) that turns ORIGINAL into MODIFIED");
  command->add_option("ORIGINAL", options->original, "the file the patch applies to")->required();
  command->add_option("MODIFIED", options->modified, "the file the patch makes")->required();
  command
      ->add_option("-o,--output", options->output,
                   "the patch file to write, ending in .bps or .ips; for IPS both files are at "
                   "most 16 MiB and MODIFIED is not shorter")
      ->required();
  command->callback([options, &exit_status] { MakePatch(*options, exit_status); });
}

}  // namespace rinkedit::cli
