// rinkedit-cli export: the values file of a ROM, as the window exports it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rom/rom_loader.h"
#include "rom/sample_rom.h"
#include "tests/core/cli_run.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit::testing_cli;

// Goes from a good export to a target that cannot be written, then to a ROM that cannot be read,
// and ends with a missing argument: statuses 0, 1, 1 and 2.
TEST(CliExport, WritesTheValuesFileOrSaysWhyNot) {
  const std::string rom = TempFile("export.rom").string();
  const std::string values = TempFile("export.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);

  const CliRun exported = Cli("export " + rom + " " + values);
  ASSERT_EQ(exported.exit_status, 0) << exported.err;
  // The command and the library must agree byte for byte, which needs the default sample to be the
  // same in both.
  EXPECT_EQ(Slurp(values),
            rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model));

  const std::string no_folder = TempFile("missing") / "out.txt";
  const CliRun unwritable = Cli("export " + rom + " " + no_folder);
  EXPECT_EQ(unwritable.exit_status, 1);
  EXPECT_NE(unwritable.err.find("cannot write " + no_folder), std::string::npos) << unwritable.err;

  // The values path still works, so this failure comes from the ROM's length of 100 bytes.
  std::filesystem::resize_file(rom, 100);
  const CliRun refused = Cli("export " + rom + " " + values);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "rinkedit-cli: " + rom + ": file is 100 bytes, a ROM is 4194304\n");
  EXPECT_EQ(Cli("export " + rom).exit_status, 2);
  std::filesystem::remove(rom);
  std::filesystem::remove(values);
}

}  // namespace
