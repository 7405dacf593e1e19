// rinkedit-cli export and build with a values file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/slot_table.h"
#include "rom/league_rules.h"
#include "rom/picture_check.h"
#include "rom/rom_loader.h"
#include "rom/slot_picture.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit::testing_cli;

// The expected text is worked out in this process from MakeSampleRom(), so the sample command
// without --seed must produce the same league as that function does with its defaults.
TEST(CliExport, WritesTheValuesFileOrSaysWhyNot) {
  const std::string rom = TempFile("export.rom").string();
  const std::string values = TempFile("export.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);

  const CliRun exported = Cli("export " + rom + " " + values);
  ASSERT_EQ(exported.exit_status, 0) << exported.err;
  EXPECT_EQ(Slurp(values),
            rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model));

  // The parent folder is not created, so the values file cannot be opened for writing.
  const std::string no_folder = (TempFile("missing") / "out.txt").string();
  const CliRun unwritable = Cli("export " + rom + " " + no_folder);
  EXPECT_EQ(unwritable.exit_status, 1);
  EXPECT_NE(unwritable.err.find("cannot write " + no_folder), std::string::npos) << unwritable.err;

  // Truncation comes after the exports that need a whole ROM. The values path is valid here, so
  // the message can only be about the ROM's length.
  std::filesystem::resize_file(rom, 100);
  const CliRun refused = Cli("export " + rom + " " + values);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "rinkedit-cli: " + rom + ": file is 100 bytes, a ROM is 4194304\n");
  EXPECT_EQ(Cli("export " + rom).exit_status, 2);
  std::filesystem::remove(rom);
  std::filesystem::remove(values);
}

// The sample's values file with team 1 renamed, slot 1's picture given
// relative to the values file and slot 5's naming no file.
std::string EditedValues() {
  std::string text =
      rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model);
  std::erase(text, '\r');  // edited as LF text; the reader takes LF and CR LF alike
  // The line ends on both sides make the match a whole line, not part of a longer one: 9 letters
  // and 2 line ends are the 11 characters replaced.
  text.replace(text.find("\nALDERHOLM\n"), 11, "\nNEWHOLM\n");
  // The 7 skips the six characters of the heading and its line end, which leaves slot0 at the
  // start of the first line below it.
  const std::size_t slot0 = text.find("[BPEG]\n") + 7;
  // The sample has no picture files chosen, so the six characters replaced are the ends of six
  // empty lines. The new text is again six lines: slot 0 empty, slot 1 named, slots 2 to 4 empty,
  // slot 5 named. An extra or missing line would shift the slots after it.
  text.replace(slot0, 6, "\npics/title.bpeg\n\n\n\ngone.bpeg\n");  // slots 0 to 5
  return text;
}

TEST(CliBuild, ImportsTheValuesFileThenWrites) {
  const std::filesystem::path folder = TempFile("build-values");
  std::filesystem::create_directories(folder / "pics");
  const std::string rom = (folder / "in.rom").string();
  const std::string out = (folder / "out.rom").string();
  const std::string values = (folder / "values.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  // A 320 x 240 picture for slot 1, quantiser 30 (85 %).
  std::vector<char> picture(1000, '\x11');
  const char header[] = {'B', 'P', 'E', 'G', 0, 20, 0, 15};
  std::copy(header, header + 8, picture.begin());
  picture[96] = 30;
  std::ofstream(folder / "pics" / "title.bpeg", std::ios::binary)
      .write(picture.data(), static_cast<std::streamsize>(picture.size()));
  std::ofstream(values, std::ios::binary) << EditedValues();

  const CliRun built = Cli("build " + rom + " " + values + " -o " + out);
  ASSERT_EQ(built.exit_status, 0) << built.err;
  EXPECT_EQ(built.err, "warning: " + values + ": slot 5: gone.bpeg: File " +
                           (folder / "gone.bpeg").string() + " does not exist - ignored!\n");
  const rinkedit::CoreResult<rinkedit::LoadedRom> written = rinkedit::ParseRomFile(out);
  ASSERT_TRUE(written) << Describe(written.error());
  EXPECT_EQ(written->model.team(1).name, "NEWHOLM");
  const std::string image = Slurp(out);
  EXPECT_EQ(image.substr(rinkedit::Slot(1).start, picture.size()),
            std::string(picture.begin(), picture.end()));

  // A refused import: the reason with its line, and OUT.rom as it was.
  std::string bad = EditedValues();
  bad.replace(bad.find("[Team names]"), 12, "[team names]");
  std::ofstream(values, std::ios::binary) << bad;
  const CliRun refused = Cli("build " + rom + " " + values + " -o " + out);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err.rfind("rinkedit-cli: " + values + ": invalid file: line 9: ", 0), 0u)
      << refused.err;
  EXPECT_EQ(Slurp(out), image);
  std::filesystem::remove_all(folder);
}

// The export of a ROM builds the ROM a build without it writes. What the
// format allows is read (notes and empty lines after a section, sections in
// any order, a DOS end-of-file mark); a line added inside a section is a
// warning, a refusal under --strict; a section a line short, and player lines
// the import would pass over, are refused, and nothing is written.
TEST(CliBuild, ReadsWhatTheValuesFormatAllowsAndRefusesWhatItWouldLose) {
  const std::filesystem::path folder = TempFile("build-values");
  std::filesystem::create_directories(folder);
  const std::string rom = (folder / "in.rom").string();
  const std::string out = (folder / "out.rom").string();
  const std::string values = (folder / "values.txt").string();
  const std::string plain = (folder / "plain.rom").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  ASSERT_EQ(Cli("export " + rom + " " + values).exit_status, 0);
  ASSERT_EQ(Cli("build " + rom + " -o " + plain).exit_status, 0);
  std::string exported = Slurp(values);
  std::erase(exported, '\r');  // edited as LF text; the reader takes LF and CR LF alike

  // The text with `line` inserted `lines` lines after the line that begins
  // with `first` (whatever line end the platform writes).
  const auto insert_after = [&](std::string_view first, int lines, std::string_view line) {
    std::string start(1, '\n');  // appended, not "\n" + ...: GCC 12 warns of that falsely
    start += first;
    std::size_t at = exported.find(start) + 1;
    for (int i = 0; i <= lines; ++i) at = exported.find('\n', at) + 1;
    return exported.substr(0, at) + std::string(line) + exported.substr(at);
  };
  const std::size_t names = exported.find("[Team names]");
  const std::size_t second = exported.find('\n', exported.find('\n', names) + 1) + 1;
  const std::size_t skills = exported.find("[Team skills]");
  const std::size_t colours = exported.find("[Team colours]");
  struct Case {
    const char* name;
    std::string text;
    const char* options;
    int exit_status;
    std::string in_err;  // empty: nothing on stderr
  };
  const Case cases[] = {
      {"the export", exported, "", 0, ""},
      {"a Ctrl-Z at the end", exported + "\x1A", "", 0, ""},
      {"skills after colours, each with notes after it",
       exported.substr(0, skills) +
           exported.substr(colours, exported.find("[Player stats]") - colours) +
           ";colours done\n\n" + exported.substr(skills, colours - skills) + "; skills done\n" +
           exported.substr(exported.find("[Player stats]")),
       "", 0, ""},
      {"a name too few",
       exported.substr(0, second) + exported.substr(exported.find('\n', second) + 1), "", 1,
       "line 9: [Team names] holds 27 names and must hold 28"},
      {"a name too many", exported.substr(0, second) + "EXTRA\n" + exported.substr(second), "", 0,
       "warning: " + values + ": line 38: text after the 28 names of [Team names] is skipped"},
      {"a name too many, strictly",
       exported.substr(0, second) + "EXTRA\n" + exported.substr(second), "--strict ", 1,
       "refused under --strict"},
      {"an empty line after team 5's fourth player", insert_after("Team 5", 4, "\n"), "", 1,
       "team 5 (ELKSTONE): an empty line ends the team's player lines in [Player stats], and the "
       "player lines after it would be passed over, losing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(values, std::ios::binary | std::ios::trunc) << c.text;
    const CliRun run = Cli(std::string("build ") + c.options + rom + " " + values + " -o " + out);
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    if (c.in_err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.in_err), std::string::npos) << run.err;
    }
    EXPECT_EQ(std::filesystem::exists(out), c.exit_status == 0);
    if (c.exit_status == 0 && std::string_view(c.name) != "a name too many") {
      EXPECT_TRUE(Slurp(out) == Slurp(plain));
    }
    std::filesystem::remove(out);
  }
  std::filesystem::remove_all(folder);
}

// Every slot's picture as a file named by its number and label; each one is a
// picture its slot takes back.
TEST(CliPictures, WritesEverySlotsPictureNamedByNumberAndLabel) {
  const std::filesystem::path folder = TempFile("pictures");
  std::filesystem::create_directories(folder);
  const std::string rom = (folder / "in.rom").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  const rinkedit::LoadedRom loaded = rinkedit::ParseRomFile(rom).value();

  const std::filesystem::path out = folder / "pictures";
  const CliRun run = Cli("pictures " + rom + " " + out.string());
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 90);
  const std::string image = Slurp(rom);
  const rinkedit::LogoPlace& logo_place = loaded.model.team(1).logo;
  EXPECT_EQ(Slurp(out / "15-Team-1-big-logo.bpeg"),
            image.substr(logo_place.offset, logo_place.size));
  EXPECT_EQ(Slurp(out / "01-menu-arena-background.bpeg"),
            image.substr(rinkedit::Slot(1).start, rinkedit::Slot(1).size()));
  EXPECT_EQ(Slurp(out / "43-camera-mode.bpeg").size(), rinkedit::SlotCapacity(43));
  for (int s = 1; s <= 90; ++s) {
    const std::filesystem::path file = out / rinkedit::SlotFileName(s);
    EXPECT_EQ(rinkedit::CheckPicture(s, loaded.model.slot(s), file), std::nullopt) << file;
  }

  // Nothing already there is replaced without --force, and nothing is written.
  const std::filesystem::path logo = out / "15-Team-1-big-logo.bpeg";
  std::ofstream(logo, std::ios::binary) << "edited";
  const CliRun again = Cli("pictures " + rom + " " + out.string());
  EXPECT_EQ(again.exit_status, 1);
  EXPECT_EQ(again.err, "rinkedit-cli: " + (out / "01-menu-arena-background.bpeg").string() +
                           " exists (and 89 more of the 90 names); nothing was written; --force "
                           "replaces files that have a picture's name\n");
  EXPECT_EQ(Slurp(logo), "edited");
  const CliRun forced = Cli("pictures --force " + rom + " " + out.string());
  EXPECT_EQ(forced.exit_status, 0) << forced.err;
  EXPECT_EQ(Slurp(logo), image.substr(logo_place.offset, logo_place.size));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 90);

  const CliRun onto_file = Cli("pictures " + rom + " " + rom);
  EXPECT_EQ(onto_file.exit_status, 1);
  EXPECT_EQ(onto_file.err, "rinkedit-cli: " + rom + " is not a folder\n");
  EXPECT_EQ(Cli("pictures " + rom).exit_status, 2);
  std::filesystem::remove_all(folder);
}

// Player lines that leave a named player out of a roster: a warning naming
// them, and a refusal under --strict.
TEST(CliBuild, WarnsOfPlayersTheValuesFileLeavesOut) {
  const std::filesystem::path folder = TempFile("build-left-out");
  std::filesystem::create_directories(folder);
  const std::string rom = (folder / "in.rom").string();
  const std::string out = (folder / "out.rom").string();
  const std::string values = (folder / "values.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  std::string text =
      rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model);
  // With the CRs gone, a line's text ends right at the '\n' that the searches below look for.
  std::erase(text, '\r');
  // Team 1's second player loses the name: a save ends the roster after player 1.
  const std::size_t second = text.find('\n', text.find('\n', text.find("\nTeam 1\n") + 1) + 1);
  // The name is the last field of a player's line, so it begins after the last comma before the
  // line's end.
  const std::size_t name = text.rfind(',', text.find('\n', second + 1)) + 1;
  // The comma stays, which leaves the line with as many fields as before and the name empty.
  text.erase(name, text.find('\n', name) - name);
  std::ofstream(values, std::ios::binary) << text;

  const CliRun strict = Cli("build --strict " + rom + " " + values + " -o " + out);
  EXPECT_EQ(strict.exit_status, 1);
  // The roster has 32 named players. Player 1 stays and player 2 has no name, so 3 to 32 are lost:
  // 30 players.
  EXPECT_NE(strict.err.find("warning: " + values +
                            ": team 1 (ALDERHOLM): the values file gives player 2 no name; a save "
                            "ends the roster there and leaves out 30 named players: 3 "),
            std::string::npos)
      << strict.err;
  // The strict build runs first so that this check cannot meet a file from the build that succeeds
  // below.
  EXPECT_FALSE(std::filesystem::exists(out));
  const CliRun built = Cli("build " + rom + " " + values + " -o " + out);
  EXPECT_EQ(built.exit_status, 0) << built.err;
  EXPECT_NE(built.err.find("leaves out 30 named players"), std::string::npos) << built.err;
  std::filesystem::remove_all(folder);
}

// A values file whose goalkeepers do not end the roster in one block: the
// build makes them whole, as the window's import does, and names whom it
// changed; --strict refuses it.
TEST(CliBuild, MakesTheGoalkeeperBlockWholeAndSaysWhom) {
  const std::filesystem::path folder = TempFile("build-goalkeepers");
  std::filesystem::create_directories(folder);
  const std::string rom = (folder / "in.rom").string();
  const std::string out = (folder / "out.rom").string();
  const std::string values = (folder / "values.txt").string();
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  rinkedit::EditorModel model = rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model;
  rinkedit::Team& team = model.team(1);  // 32 named players
  team.player(30).stat(rinkedit::kPositionStat) = rinkedit::kGoalkeeperCode;
  team.player(31).stat(rinkedit::kPositionStat) = 0;
  team.player(32).stat(rinkedit::kPositionStat) = 2;
  std::ofstream(values, std::ios::binary) << rinkedit::ExportValues(model);

  const CliRun built = Cli("build " + rom + " " + values + " -o " + out);
  ASSERT_EQ(built.exit_status, 0) << built.err;
  EXPECT_EQ(built.err, "warning: team 1 (ALDERHOLM): players 31 " + team.player(31).name +
                           " and 32 " + team.player(32).name +
                           " made goalkeepers: the goalkeepers end the roster in one block with "
                           "player 32\n");
  const rinkedit::CoreResult<rinkedit::LoadedRom> written = rinkedit::ParseRomFile(out);
  ASSERT_TRUE(written) << Describe(written.error());
  for (int p : {31, 32}) {
    EXPECT_EQ(written->model.team(1).player(p).stat(rinkedit::kPositionStat),
              rinkedit::kGoalkeeperCode)
        << p;
  }
  std::filesystem::remove(out);
  EXPECT_EQ(Cli("build --strict " + rom + " " + values + " -o " + out).exit_status, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  std::filesystem::remove_all(folder);
}

}  // namespace
