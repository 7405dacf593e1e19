// rinkedit-cli sample OUT.rom [--seed N]: writes the synthetic sample ROM, to
// standard output for "-".
#include <cstdint>
#include <memory>
#include <string>

#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "sample/sample_rom.h"

namespace rinkedit::cli {

void AddSampleCommand(CLI::App& app, int& exit_status) {
  // Held through a shared_ptr that the callback copies, since parsing writes to these fields after
  // this function has returned.
  struct Options {
    std::string out;
    std::uint32_t seed = 1;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "sample", "Write a synthetic league ROM (invented teams and players) to OUT.rom");
  command->add_option("OUT.rom", options->out, "the ROM file to write; - for standard output")
      ->required()
      ->check(NamesAFile());
  command->add_option("--seed", options->seed, "vary the sample (the same seed, the same ROM)")
      ->capture_default_str();
  command->callback([options, &exit_status] {
    // The input list is empty because the command reads no file, so there is none the output could
    // overwrite.
    const Status written = WriteOutput(OutputOfArgument(options->out), MakeSampleRom(options->seed),
                                       {}, OutputContent::kBinary);
    // Only a failure touches exit_status; on success it keeps the value the caller gave it, which
    // is kExitDone in main.
    if (!written) {
      Refuse(written.error().message);
      exit_status = kExitRefused;
    }
  });
}

}  // namespace rinkedit::cli
