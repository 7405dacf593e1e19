// rinkedit-cli patch ORIGINAL MODIFIED -o OUT.bps|OUT.ips: writes a patch that
// turns ORIGINAL into MODIFIED, of the kind OUT's name ends in; "-" writes a
// BPS patch to standard output. Each file's size is checked against the
// kind's limit before it is read.
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "patch/patch.h"

namespace rinkedit::cli {
namespace {

// Makes a patch from two files in memory and writes it out. MakePatch settles the patch kind
// first, because the size limit for both reads and the wording of a refusal depend on it. It then
// reads the two files, has CreatePatch join them, and hands the result to WriteOutput.
// AddPatchCommand supplies the arguments through a shared Options that its callback holds.
struct Options {
  std::string original;
  std::string modified;
  std::string output;
};

void MakePatch(const Options& options, int& exit_status) {
  const OutputName output = OutputOfArgument(options.output);
  const std::optional<PatchKind> kind =
      output.standard_output ? PatchKind::kBps : PatchKindOfName(output.path);
  if (!kind) {
    Refuse(options.output + ": the patch file's name must end in .bps or .ips");
    // A wrong ending is a mistake in the command line and gets the usage status; failures after
    // this point end with kExitRefused.
    exit_status = kExitUsage;
    return;
  }
  exit_status = kExitRefused;
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.original), "the original file"},
                                         {PathFromUtf8(options.modified), "the modified file"}};
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  // One limit serves both files, and the rule text tells the user which kind of patch sets it.
  const std::uint64_t limit = MaxPatchedFileSize(*kind);
  const std::string rule = std::string(*kind == PatchKind::kBps ? "a BPS" : "an IPS") +
                           " patch is made from files of at most " + SizeText(limit);
  const Result<std::vector<std::uint8_t>> original =
      ReadInputOrReport(options.original, limit, rule);
  if (!original) return;
  const Result<std::vector<std::uint8_t>> modified =
      ReadInputOrReport(options.modified, limit, rule);
  if (!modified) return;
  const PatchResult<std::vector<std::uint8_t>> patch = CreatePatch(*kind, *original, *modified);
  // Files within the limit can still be refused here, for example for an IPS patch when MODIFIED
  // is shorter than ORIGINAL.
  if (!patch) {
    Refuse(Describe(patch.error()));
    return;
  }
  // Reached only with a complete patch in memory, so a failed read or a refused pair writes no
  // output.
  if (const Status written = WriteOutput(output, *patch, inputs); !written) {
    Refuse(written.error().message);
    return;
  }
  // The flag tells Say that the patch itself went to standard output, where this message would mix
  // with its bytes.
  Say("wrote " + output.Shown() + " (" + PatchKindName(*kind) + " patch, " +
          std::to_string(patch->size()) + " bytes)",
      output.standard_output);
  exit_status = kExitDone;
}

}  // namespace

void AddPatchCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "patch", "Write a BPS or IPS patch (by OUT's name) that turns ORIGINAL into MODIFIED");
  command->add_option("ORIGINAL", options->original, "the file the patch applies to")
      ->required()
      ->check(NamesAFile());
  command->add_option("MODIFIED", options->modified, "the file the patch makes")
      ->required()
      ->check(NamesAFile());
  command
      ->add_option("-o,--output", options->output,
                   "the patch file to write, ending in .bps or .ips (- for a BPS patch on "
                   "standard output); BPS joins files of up to 64 MiB, IPS files of up to "
                   "16 MiB where MODIFIED is not shorter")
      ->required()
      ->check(NamesAFile());
  command->callback([options, &exit_status] { MakePatch(*options, exit_status); });
}

}  // namespace rinkedit::cli
