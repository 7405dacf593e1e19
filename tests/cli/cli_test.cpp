// Runs the built rinkedit-cli as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/cli_run.h"
#include "tests/support/system_text.h"

namespace {

using namespace rinkedit::testing_cli;

TEST(Cli, SampleThenInfoAsJsonAndTheExitStatuses) {
  const std::string rom = TempFile("league.rom").string();
  ASSERT_EQ(Cli("sample " + rom + " --seed 3").exit_status, 0);

  const CliRun info = Cli("info --json " + rom);
  ASSERT_EQ(info.exit_status, 0) << info.err;
  const nlohmann::json json = nlohmann::json::parse(info.out);
  // ASSERT here and on the slots, since the lines below index into both arrays and the JSON object
  // is const, for which a missing element is not allowed.
  ASSERT_EQ(json["teams"].size(), 28u);
  ASSERT_EQ(json["slots"].size(), 90u);
  const auto& team1 = json["teams"][0];
  EXPECT_EQ(team1["number"], 1);
  EXPECT_EQ(team1["players"].size(), 32u);
  EXPECT_EQ(team1["players"][31]["stats"].size(), 15u);
  EXPECT_EQ(team1["skills"].size(), 7u);
  EXPECT_EQ(team1["colours"]["away"].size(), 8u);
  // The JSON carries the field at its full 30 bytes. Text cut at the first NUL would be shorter,
  // and the search below would find no NUL in it.
  const std::string comment = team1["comments"][0];
  EXPECT_EQ(comment.size(), 30u);  // the NUL and the bytes after it kept
  EXPECT_NE(comment.find('\0'), std::string::npos);
  EXPECT_TRUE(json["teams"][2]["players"].empty());
  EXPECT_EQ(json["slots"][0]["label"], "menu arena background (320x240, compression:85%)");
  EXPECT_EQ(json["slots"][42]["size"], 43084);

  // One byte short of the 4194304 (4 MiB) that a ROM must have, so an exact size check is needed
  // to refuse it.
  std::filesystem::resize_file(rom, 4194303);
  const CliRun refused = Cli("info " + rom);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "rinkedit-cli: " + rom + ": file is 4194303 bytes, a ROM is 4194304\n");
  std::filesystem::remove(rom);
  // A file that cannot be read is named once, by the file layer's own reason.
  const CliRun missing = Cli("info " + rom);
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err.rfind("rinkedit-cli: cannot open " + rom + ": ", 0), 0u) << missing.err;
  // The first and the last occurrence are at the same place, so the path appears once.
  EXPECT_EQ(missing.err.find(rom), missing.err.rfind(rom)) << missing.err;

  const CliRun usage = Cli("info");
  EXPECT_EQ(usage.exit_status, 2);
  EXPECT_NE(usage.err.find("Usage:"), std::string::npos);
  EXPECT_EQ(Cli("").exit_status, 2);
}

TEST(Cli, BuildWritesThroughTheWriterAndLeavesTheOutputAloneOnRefusal) {
  const std::string rom = TempFile("build_in.rom").string();
  const std::string out = TempFile("build_out.rom").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);

  const CliRun built = Cli("build " + rom + " -o " + out);
  ASSERT_EQ(built.exit_status, 0) << built.err;
  const nlohmann::json space = nlohmann::json::parse(Cli("info --json " + rom).out)["space"];
  EXPECT_EQ(space["logo_area"], nlohmann::json({{"used", 36924}, {"available", 36924}}));
  EXPECT_EQ(space["free_area"]["available"], 162180);
  // The used figure comes from info on the input ROM, so the report of build has to agree with
  // what info counted for the same contents. The LogoArea is exactly full and still accepted.
  EXPECT_EQ(built.out, "wrote " + out + " (FreeArea " + space["free_area"]["used"].dump() +
                           " of 162180 bytes, LogoArea 36924 of 36924 bytes)\n");
  EXPECT_EQ(Cli("info " + out).exit_status, 0);  // what the writer wrote loads again
  EXPECT_NE(Cli("info " + rom).out.find("  FreeArea  "), std::string::npos);

  // Both files are read back before the refused builds, so that the comparisons below can show
  // that neither was touched.
  const std::string before = Slurp(out);
  const std::string original = Slurp(rom);
  const CliRun onto_input = Cli("build " + rom + " -o " + rom);
  EXPECT_EQ(onto_input.exit_status, 1);
  EXPECT_NE(onto_input.err.find("is the loaded ROM"), std::string::npos) << onto_input.err;
  EXPECT_EQ(Slurp(rom), original);

  // A franchise name of 170,000 bytes cannot fit the FreeArea: refused, nothing written.
  std::string big = original;
  // An offset in the ROM file. The name fills bytes 1,000,000 to 1,169,999 with a NUL after it,
  // and at 170,000 bytes it is larger than the whole FreeArea of 162,180.
  const std::size_t at = 1'000'000;
  std::fill_n(big.begin() + at, 170'000, 'A');
  big[at + 170'000] = '\0';
  const std::size_t field = 457'924 + 4;  // team 1's TeamRecord +4
  // Pointers in the ROM hold the file offset plus 0x800000: 1,000,000 is 0xF4240, which gives
  // 0x8F4240.
  const std::uint32_t address = 0x800000 + at;
  // Stored with the highest byte first: the shifts 24, 16, 8 and 0 write 00, 8F, 42 and 40.
  for (int i = 0; i < 4; ++i) big[field + i] = static_cast<char>(address >> (24 - 8 * i));
  const std::string big_rom = TempFile("build_big.rom").string();
  std::ofstream(big_rom, std::ios::binary) << big;
  const CliRun too_big = Cli("build " + big_rom + " -o " + out);
  EXPECT_EQ(too_big.exit_status, 1);
  EXPECT_NE(too_big.err.find("rinkedit-cli: the FreeArea is "), std::string::npos) << too_big.err;
  // The output still holds the earlier good build, so a refused save must not have truncated or
  // replaced it.
  EXPECT_EQ(Slurp(out), before);

  const CliRun missing_folder =
      Cli("build " + rom + " -o " + (TempFile("none") / "x.rom").string());
  EXPECT_EQ(missing_folder.exit_status, 1);
  EXPECT_NE(missing_folder.err.find(rinkedit::testing_files::NoSuchFolder()), std::string::npos);
  EXPECT_EQ(Cli("build " + rom).exit_status, 2);
  for (const std::string& path : {rom, out, big_rom}) std::filesystem::remove(path);
}

// export names its output as OUT.txt or as -o, as every other command does.
TEST(Cli, ExportTakesItsOutputEitherWay) {
  const std::string rom = TempFile("export_in.rom").string();
  const std::string values = TempFile("export_out.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  const std::string expected = Cli("export " + rom + " -").out;
  // An empty export would equal what Slurp gives for a missing file, and the cases below could
  // then pass without a file being written.
  ASSERT_FALSE(expected.empty());
  // Naming the output twice is a usage error even when both names are the same, and so is naming
  // none. For these two rows the empty text means that no values file was made.
  const struct {
    std::string arguments;
    int exit_status;
    std::string out;  // what the values file holds
  } cases[] = {
      {"export " + rom + " " + values, 0, expected},
      {"export " + rom + " -o " + values, 0, expected},
      {"export --output " + values + " " + rom, 0, expected},
      {"export " + rom + " " + values + " -o " + values, 2, ""},
      {"export " + rom, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Removed before each run, so that a file left by the case before cannot pass for this one's
    // output.
    std::filesystem::remove(values);
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    EXPECT_EQ(Slurp(values), c.out);
  }
  EXPECT_EQ(Cli("export " + rom + " -o -").out, expected);
  std::filesystem::remove(rom);
  std::filesystem::remove(values);
}

}  // namespace
