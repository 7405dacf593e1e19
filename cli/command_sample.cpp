// rinkedit-cli sample OUT.rom [--seed N]: writes the synthetic sample ROM.
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "rom/sample_rom.h"

namespace rinkedit::cli {

void AddSampleCommand(CLI::App& app, int& exit_status) {
  struct Options {
    std::string out;
    std::uint32_t seed = 1;
  };
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "sample", "Write a synthetic league ROM (invented teams and players) to OUT.rom");
  command->add_option("OUT.rom", options->out, "the ROM file to write")->required();
  command->add_option("--seed", options->seed, "vary the sample (the same seed, the same ROM)")
      ->capture_default_str();
  command->callback([options, &exit_status] {
    const Status written =
        WriteOutputAtomic(PathFromUtf8(options->out), MakeSampleRom(options->seed));
    if (!written) {
      std::cerr << "rinkedit-cli: " << written.error().message << "\n";
      exit_status = kExitRefused;
    }
  });
}

}  // namespace rinkedit::cli
