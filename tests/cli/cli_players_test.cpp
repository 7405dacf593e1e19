// rinkedit-cli players and build --players: the players spreadsheet out of a
// ROM and back into one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "data/slot_table.h"
#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "tests/support/bpeg_picture.h"
#include "tests/support/sample_rom.h"
#include "values/players_csv.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit::testing_cli;

// Both routes, standard output and -o, must give exactly the text the library writes for the
// sample's model.
TEST(CliPlayers, WritesTheSpreadsheetToAFileOrStandardOutput) {
  const std::string rom = TempFile("players.rom").string();
  const std::string csv = TempFile("players.csv").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  const std::string expected =
      rinkedit::WritePlayersCsv(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model);

  const CliRun printed = Cli("players " + rom);
  ASSERT_EQ(printed.exit_status, 0) << printed.err;
  EXPECT_EQ(printed.out, expected);
  const CliRun written = Cli("players " + rom + " -o " + csv);
  ASSERT_EQ(written.exit_status, 0) << written.err;
  EXPECT_EQ(Slurp(csv), expected);
  EXPECT_EQ(Cli("players " + rom + " -o " + rom).exit_status, 1);  // never over its input
  std::filesystem::remove(rom);
  std::filesystem::remove(csv);
}

// First a good file, of which the named cells and nothing else may change, then one with a bad
// cell, of which nothing may be applied.
TEST(CliBuild, AppliesThePlayersSpreadsheetOrRefusesItWhole) {
  const std::string rom = TempFile("build-players.rom").string();
  const std::string out = TempFile("build-players-out.rom").string();
  const std::string csv = TempFile("build-players.csv").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);

  // A spreadsheet program's file: a byte order mark, CR LF, quotes, two columns.
  std::ofstream(csv, std::ios::binary) << "\xEF\xBB\xBFTeam,Slot,Name,Stat 2\r\n"
                                          "1,1,\"SMITH, JR\",17\r\n";
  const CliRun built = Cli("build " + rom + " --players " + csv + " -o " + out);
  ASSERT_EQ(built.exit_status, 0) << built.err;
  const rinkedit::CoreResult<rinkedit::LoadedRom> written = rinkedit::ParseRomFile(out);
  ASSERT_TRUE(written) << Describe(written.error());
  // Made from the sample with the same two edits. Columns the spreadsheet leaves out, and players
  // it has no row for, must keep the ROM's values.
  rinkedit::EditorModel expected = rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model;
  expected.team(1).player(1).name = "SMITH, JR";
  expected.team(1).player(1).stat(2) = 17;
  // Goes through the roster of each of the 28 teams, so a change that landed on the wrong player
  // shows up too.
  for (int t = 1; t <= 28; ++t) {
    for (int p = 1; p <= rinkedit::RosterLength(expected.team(t)); ++p) {
      EXPECT_EQ(written->model.team(t).player(p), expected.team(t).player(p)) << t << " " << p;
    }
  }

  // The first build's output has to go, or the check that the refused build wrote nothing would
  // find it.
  std::filesystem::remove(out);
  std::ofstream(csv, std::ios::binary) << "Team,Slot,Stat 2\n1,1,17\n1,2,300\n";
  const CliRun refused = Cli("build " + rom + " --players " + csv + " -o " + out);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "rinkedit-cli: " + csv +
                             ": line 3: column 3 (Stat 2) must be a whole number from 0 to 255, "
                             "found \"300\"\n");
  EXPECT_FALSE(std::filesystem::exists(out));
  // The values file and the spreadsheet cannot both come from standard input, which can be read
  // only once. That is a command line mistake, hence status 2.
  EXPECT_EQ(Cli("build " + rom + " - --players - -o " + out).exit_status, 2);
  std::filesystem::remove(rom);
  std::filesystem::remove(csv);
}

// A ROM whose goalkeeper block the loader finds broken (team 1's player 32 a
// Center) round trips through its spreadsheet: the import closes the block as
// `build` alone does, with the same warning, and --strict refuses it.
TEST(CliBuild, ThePlayersSpreadsheetOfABrokenBlockComesBackAsTheLoadClosesIt) {
  const std::filesystem::path folder = TempFile("build-players-block");
  std::filesystem::create_directories(folder);
  const std::string rom = (folder / "g.rom").string();
  const std::string csv = (folder / "g.csv").string();
  std::vector<std::uint8_t> bytes = rinkedit::MakeSampleRom();
  const rinkedit::Team& team = rinkedit::testing::Sample().model.team(1);
  // Changed in the raw bytes, so that the loader itself meets the broken block. The offset is
  // found through the sample's model and applies here because the bytes are those of the same
  // sample ROM.
  bytes[rinkedit::testing::StatOffset(team, 32, rinkedit::kPositionStat)] = 0;
  std::ofstream(rom, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ASSERT_EQ(Cli("players " + rom + " -o " + csv).exit_status, 0);

  const std::string warning =
      "warning: team 1 (ALDERHOLM): player 32 " + team.player(32).name + " made a goalkeeper";
  // The build without a spreadsheet sets the standard for both the messages and the bytes of the
  // one with it.
  const CliRun alone = Cli("build " + rom + " -o " + (folder / "alone.rom").string());
  ASSERT_EQ(alone.exit_status, 0) << alone.err;
  EXPECT_NE(alone.err.find(warning), std::string::npos) << alone.err;
  const CliRun with_sheet =
      Cli("build " + rom + " --players " + csv + " -o " + (folder / "sheet.rom").string());
  ASSERT_EQ(with_sheet.exit_status, 0) << with_sheet.err;
  // Equal output, not just the same warning somewhere in it: closing the block in the load and
  // again in the import must not be reported twice.
  EXPECT_EQ(with_sheet.err, alone.err);
  EXPECT_TRUE(Slurp(folder / "sheet.rom") == Slurp(folder / "alone.rom"));

  const CliRun strict = Cli("build --strict " + rom + " --players " + csv + " -o " +
                            (folder / "strict.rom").string());
  EXPECT_EQ(strict.exit_status, 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "strict.rom"));
  std::filesystem::remove_all(folder);
}

// What spreadsheet programs save, read through the same core as the window.
TEST(CliBuild, ReadsSpreadsheetsAsSpreadsheetProgramsSaveThem) {
  const std::string rom = TempFile("build-saved.rom").string();
  const std::string out = TempFile("build-saved-out.rom").string();
  const std::string csv = TempFile("build-saved.csv").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  const struct {
    const char* what;
    std::string text;
    // When set, it must follow directly after the file's name in the message. So " is larger than"
    // also shows that the name is not given twice.
    std::string refusal;  // empty: read, player 1 of team 1 named AERO
  } cases[] = {
      {"semicolons", "Team;Team name;Slot;Name\r\n1;X;1;Aero\r\n", ""},
      {"tabs", "Team\tSlot\tName\r\n1\t1\tAero\r\n", ""},
      {"a sep line", "sep=;\r\nTeam;Slot;Name\r\n1;1;Aero\r\n", ""},
      {"Windows-1252", "Team;Slot;Name\r\n1;1;\xC6r\xF8\r\n",
       ": line 2: column 3 holds the byte C6, which is no UTF-8"},
      {"a quoted line break", "Team,Slot,Name\r\n1,1,\"A\r\nB\"\r\n",
       ": line 2: column 3 (Name) holds a line break, tab or other control character"},
      // A refusal that names the file already is not told after its name again.
      {"too large", std::string(rinkedit::kPlayersFileLimit + 1, ' '),
       " is larger than 4194304 bytes (4 MiB), the most a players spreadsheet may hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(csv, std::ios::binary) << c.text;
    const CliRun run = Cli("build " + rom + " --players " + csv + " -o " + out);
    // The rows that are read say "Aero" and the ROM holds "AERO", so these cases also cover the
    // change to capitals.
    if (c.refusal.empty()) {
      ASSERT_EQ(run.exit_status, 0) << run.err;
      EXPECT_EQ(rinkedit::ParseRomFile(out).value().model.team(1).player(1).name, "AERO");
    } else {
      EXPECT_EQ(run.exit_status, 1);
      EXPECT_TRUE(run.err.starts_with("rinkedit-cli: " + csv + c.refusal)) << run.err;
      // The files end their lines in CR LF, and one has a CR inside a cell; none of these may get
      // into the message.
      EXPECT_EQ(run.err.find('\r'), std::string::npos);
    }
    // Keeps a later case from reading this case's ROM. After a refusal there is no file, which
    // remove accepts.
    std::filesystem::remove(out);
  }
  std::filesystem::remove(rom);
  std::filesystem::remove(csv);
}

TEST(CliBuild, TakesOnlyTheChosenTeamsAndPartsOfTheValuesFile) {
  const std::string rom = TempFile("build-teams.rom").string();
  const std::string out = TempFile("build-teams-out.rom").string();
  const std::string values = TempFile("build-teams.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  const rinkedit::EditorModel sample = rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model;
  // Teams 1 to 3 get both a new name and a new skill, more than the command asks for. Team 1's
  // name then tests --teams, and team 2's skill tests --parts.
  rinkedit::EditorModel edited = sample;
  for (int t = 1; t <= 3; ++t) {
    edited.team(t).name = "NEW" + std::to_string(t);
    edited.team(t).skill(2) = 40;
  }
  std::ofstream(values, std::ios::binary) << rinkedit::ExportValues(edited);

  const CliRun built = Cli("build " + rom + " " + values + " --teams 2-3 --parts names -o " + out);
  ASSERT_EQ(built.exit_status, 0) << built.err;
  const rinkedit::CoreResult<rinkedit::LoadedRom> written = rinkedit::ParseRomFile(out);
  ASSERT_TRUE(written) << Describe(written.error());
  EXPECT_EQ(written->model.team(1).name, sample.team(1).name);
  // Only the first four characters are compared, so the check leaves open what may follow them in
  // the stored name.
  EXPECT_EQ(written->model.team(2).name.substr(0, 4), "NEW2");
  EXPECT_EQ(written->model.team(3).name.substr(0, 4), "NEW3");
  EXPECT_EQ(written->model.team(2).skill(2), sample.team(2).skill(2));

  // A part the file has no section for is a warning, a refusal under --strict.
  std::string without_names = rinkedit::ExportValues(edited);
  // Removes the section from its heading up to the next one, [Franchise names], so the rest of the
  // file stays well formed.
  without_names.erase(without_names.find("[Team names]"),
                      without_names.find("[Franchise names]") - without_names.find("[Team names]"));
  std::ofstream(values, std::ios::binary) << without_names;
  const CliRun lacking = Cli("build " + rom + " " + values + " --parts names,skills -o " + out);
  EXPECT_EQ(lacking.exit_status, 0) << lacking.err;
  // The complete output is compared: the missing names section is the one warning, and the skills
  // asked for along with it raise none.
  EXPECT_EQ(lacking.err, "warning: " + values +
                             ": the part \"names\" is asked for, and the values file has no [Team "
                             "names] section: it gives nothing of that part, and the ROM keeps its "
                             "values\n");
  // The same file is refused when names are asked for and accepted with skills alone, so a missing
  // section counts only if its part was chosen.
  EXPECT_EQ(Cli("build --strict " + rom + " " + values + " --parts names -o " + out).exit_status,
            1);
  EXPECT_EQ(Cli("build --strict " + rom + " " + values + " --parts skills -o " + out).exit_status,
            0);

  // Chosen teams without --parts take all of their values but no picture
  // paths, which belong to no team; --parts pictures takes them.
  const std::string picture = TempFile("build-teams.bpeg").string();
  const std::vector<std::uint8_t> bytes =
      rinkedit::testing::BpegPicture(1000, {.width_units = 20, .height_units = 15});  // 320x240
  std::ofstream(picture, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  edited.slot_file(1) = picture;
  std::ofstream(values, std::ios::binary) << rinkedit::ExportValues(edited);
  const std::size_t slot_1 = rinkedit::Slot(1).start;
  // Builds with team 1 chosen and returns the first 1000 bytes of picture slot 1, as many as the
  // test picture has. `parts` must begin with a space because it is joined straight to the team
  // number. The built ROM is left in `out` for the checks that follow.
  const auto slot_1_bytes = [&](const std::string& parts) {
    const CliRun run = Cli("build " + rom + " " + values + " --teams 1" + parts + " -o " + out);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    const std::vector<std::uint8_t> rom_bytes = rinkedit::ReadFile(out).value();
    return std::vector<std::uint8_t>(
        rom_bytes.begin() + static_cast<std::ptrdiff_t>(slot_1),
        rom_bytes.begin() + static_cast<std::ptrdiff_t>(slot_1 + 1000));
  };
  const std::vector<std::uint8_t> sample_rom = rinkedit::MakeSampleRom();
  EXPECT_EQ(slot_1_bytes(""), std::vector<std::uint8_t>(
                                  sample_rom.begin() + static_cast<std::ptrdiff_t>(slot_1),
                                  sample_rom.begin() + static_cast<std::ptrdiff_t>(slot_1 + 1000)));
  // Reads the ROM left by the call just above, so it must come before the next call, which builds
  // over it. It shows that the team's values were taken although the picture was not.
  EXPECT_EQ(rinkedit::ParseRomFile(out).value().model.team(1).name.substr(0, 4), "NEW1");
  EXPECT_EQ(slot_1_bytes(" --parts pictures"), bytes);
  std::filesystem::remove(picture);

  // 30 lies beyond the last of the 28 teams, so the list itself is refused with status 2, before
  // any question of what the values file holds.
  const CliRun refused = Cli("build " + rom + " " + values + " --teams 30 -o " + out);
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.err.find("\"30\" in the team list"), std::string::npos) << refused.err;
  EXPECT_EQ(Cli("build " + rom + " --teams 3 -o " + out).exit_status, 2);  // no values file
  std::filesystem::remove(rom);
  std::filesystem::remove(out);
  std::filesystem::remove(values);
}

}  // namespace
