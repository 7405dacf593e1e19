// rinkedit-cli at the edges of real files: what it refuses to read, what it
// refuses to replace, links, standard streams, warnings and --strict.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rom/layout.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit::testing_cli;
namespace fs = std::filesystem;
namespace layout = rinkedit::layout;

// A folder of one test's files, removed with the object.
class Folder {
 public:
  // Emptying the path first drops whatever an aborted run left there, so the later checks that a
  // file does not exist speak of this run alone. remove_all accepts a path that is not there.
  explicit Folder(const std::string& name) : path_(TempFile(name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // remove_all deletes a symbolic link itself, not what it names, so the links to devices and
  // between folders that tests make here go without touching their targets.
  ~Folder() { fs::remove_all(path_); }
  // Gives a string, not a path, so that the result can be joined with + into a command line. Names
  // are relative: an absolute one would replace the folder instead of extending it.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// The stream is a temporary, so it is flushed and closed when the statement ends and a command run
// next sees all the bytes. An existing file is replaced.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Made by the library directly, not by the command, so it can serve both as the expected output of
// `export` and as the text that tests edit.
std::string SampleValues() {
  return rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model);
}

// Runs one command for each kind of bad input and expects exit status 1 with the reason on
// standard error. The end of the test turns to a bad picture path inside a good values file, which
// is no reason to refuse.
TEST(CliFiles, WhatIsNoRegularFileIsRefusedAtOnce) {
  Folder dir("kinds");
  const std::string rom = dir / "in.rom";
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  // Nothing ever opens this FIFO for writing, so a plain open for reading would block. The command
  // has to look at the kind of file before it opens it.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  // One byte over the limit: by the message expected below that is 1048577 bytes. A file of
  // exactly the limit would not test the refusal.
  Write(dir / "huge.txt", std::string(rinkedit::kValuesFileLimit + 1, ';'));

  // Each reason is a fragment looked for in standard error. The link is reported as the FIFO it
  // leads to, and /dev/zero has no end, so reading it until the end would never return.
  const struct {
    std::string arguments;
    std::string reason;
  } cases[] = {
      {"info " + (dir / "fifo"), "fifo: it is a FIFO, not a file"},
      {"info " + (dir / "folder"), "folder: it is a folder, not a file"},
      {"export " + (dir / "link-to-fifo") + " " + (dir / "out.txt"), "it is a FIFO, not a file"},
      {"build " + rom + " " + (dir / "fifo") + " -o " + (dir / "out.rom"),
       "it is a FIFO, not a file"},
      {"build " + rom + " " + (dir / "folder") + " -o " + (dir / "out.rom"),
       "it is a folder, not a file"},
      {"build " + rom + " /dev/zero -o " + (dir / "out.rom"),
       "cannot open /dev/zero: it is a device, not a file"},
      {"build " + rom + " " + (dir / "huge.txt") + " -o " + (dir / "out.rom"),
       "huge.txt is larger than 1048576 bytes (1 MiB), the most a values file may hold"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_status, 1) << c.arguments;  // 124 would be a hang
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << "\n" << run.err;
  }
  // The cases share these two output names, so one look after the loop shows that none of the
  // refused commands left a file.
  EXPECT_FALSE(fs::exists(dir / "out.txt"));
  EXPECT_FALSE(fs::exists(dir / "out.rom"));

  // A picture path that names a FIFO is dropped like any picture that does not fit.
  std::string values = SampleValues();
  // The heading and its line break are 7 characters, so the edit starts on the line after it. The
  // two characters there give way to an empty line and then the path on a line of its own, which
  // the warning below reports as slot 1.
  values.replace(values.find("[BPEG]\n") + 7, 2, "\n" + (dir / "fifo") + "\n");  // slot 1
  Write(dir / "values.txt", values);
  const CliRun built =
      Cli("build " + rom + " " + (dir / "values.txt") + " -o " + (dir / "out.rom"));
  // The status is 0 here, unlike for a FIFO given as the values file itself: only the picture is
  // dropped, with a message naming its slot, and the ROM is still built.
  EXPECT_EQ(built.exit_status, 0) << built.err;
  EXPECT_NE(built.err.find("slot 1: " + (dir / "fifo") + ": cannot open"), std::string::npos)
      << built.err;
}

// Names the input as the output in several ways: the same path, a relative one, one with "./", a
// symbolic link and a hard link. Comparing the text of paths would catch only the first, and a
// hard link has no target to resolve, so the files themselves must be compared.
TEST(CliFiles, AnOutputIsNeverAFileBeingRead) {
  Folder dir("inputs");
  const std::string rom = dir / "in.rom";
  const std::string values = dir / "values.txt";
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  Write(values, SampleValues());
  // A relative link target is looked up from the folder that holds the link, so "in.rom" means the
  // file beside it, whatever the working directory is.
  fs::create_symlink("in.rom", dir / "rom-link");
  fs::create_hard_link(rom, dir / "rom-hard");
  fs::create_symlink("values.txt", dir / "values-link");
  fs::create_hard_link(values, dir / "values-hard");
  // Both inputs are read before the first command, so the comparison after the loop covers the
  // effect of all cases together.
  const std::string rom_bytes = Slurp(rom);
  const std::string values_bytes = Slurp(values);
  // Relative to the test's working directory, so this case works only as long as the command runs
  // in that same directory.
  const std::string relative_rom = fs::relative(rom).string();

  // The underscore is there because `export` is a C++ keyword.
  const std::string export_ = "export " + rom + " ";
  const std::string build = "build " + rom + " " + values + " -o ";
  const struct {
    std::string arguments;
    std::string role;
  } cases[] = {
      {export_ + rom, "the loaded ROM"},
      {export_ + relative_rom, "the loaded ROM"},
      {export_ + (dir / "./in.rom"), "the loaded ROM"},
      {export_ + (dir / "rom-link"), "the loaded ROM"},
      {export_ + (dir / "rom-hard"), "the loaded ROM"},
      {build + rom, "the loaded ROM"},
      {build + (dir / "rom-hard"), "the loaded ROM"},
      {build + values, "the values file"},
      {build + (dir / "values-link"), "the values file"},
      {build + (dir / "values-hard"), "the values file"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_status, 1) << c.arguments;
    // The words around the role pin it down whole: the message must read, for example, " is the
    // loaded ROM (" with the path following.
    EXPECT_NE(run.err.find(" is " + c.role + " ("), std::string::npos) << c.arguments << run.err;
  }
  EXPECT_EQ(Slurp(rom), rom_bytes);
  EXPECT_EQ(Slurp(values), values_bytes);
  // Equal bytes would not show this: an output renamed over the link would leave the input as it
  // was and put a plain file in the link's place.
  EXPECT_TRUE(fs::is_symlink(dir / "rom-link"));
  EXPECT_TRUE(fs::is_symlink(dir / "values-link"));
}

// An output that is a link must change the file it leads to and leave the link standing. An output
// that leads to a device or names a folder is refused.
TEST(CliFiles, OutputsAreWrittenThroughLinksAndDevicesRefused) {
  Folder dir("links");
  const std::string rom = dir / "in.rom";
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  fs::create_directory(dir / "kept");
  // The old text lets the checks below tell a file that was written from one that was left alone.
  Write(dir / "kept/values.txt", "old");
  Write(dir / "kept/out.rom", "old");
  // Set before the build, so that the check after it shows the output keeping the mode of the file
  // it replaces instead of getting a new file's default.
  fs::permissions(dir / "kept/out.rom", fs::perms(0640));
  fs::create_symlink("kept/values.txt", dir / "values-link");
  fs::create_symlink("kept/out.rom", dir / "out-link");
  fs::create_symlink("/dev/null", dir / "null.rom");

  ASSERT_EQ(Cli("export " + rom + " " + (dir / "values-link")).exit_status, 0);
  EXPECT_EQ(Slurp(dir / "kept/values.txt"), SampleValues());
  ASSERT_EQ(Cli("build " + rom + " -o " + (dir / "out-link")).exit_status, 0);
  // The file held 3 bytes before, so a full ROM's size is enough to show that the build went
  // through the link.
  EXPECT_EQ(fs::file_size(dir / "kept/out.rom"), layout::kRomSize);
  EXPECT_EQ(fs::status(dir / "kept/out.rom").permissions(), fs::perms(0640));
  EXPECT_TRUE(fs::is_symlink(dir / "values-link"));
  EXPECT_TRUE(fs::is_symlink(dir / "out-link"));

  const CliRun to_null = Cli("build " + rom + " -o " + (dir / "null.rom"));
  EXPECT_EQ(to_null.exit_status, 1);
  EXPECT_NE(to_null.err.find("(a link to /dev/null): it is a device, not a file"),
            std::string::npos)
      << to_null.err;
  const CliRun to_folder = Cli("build " + rom + " -o " + (dir / "kept") + "/");
  EXPECT_EQ(to_folder.exit_status, 1);
  EXPECT_NE(to_folder.err.find("it is a folder, not a file"), std::string::npos) << to_folder.err;
  // Refusing must not replace the link either; a rename onto its name would have left an ordinary
  // file here.
  EXPECT_TRUE(fs::is_symlink(dir / "null.rom"));
}

// Compares the streams with the file route: what `export` prints must be the library's text, and a
// build from standard input must give the same ROM as a build from the file.
TEST(CliFiles, DashIsStandardOutputForExportAndStandardInputForBuild) {
  Folder dir("dash");
  const std::string rom = dir / "in.rom";
  ASSERT_EQ(Cli("sample " + rom).exit_status, 0);
  std::string values = SampleValues();
  // The search text is 11 characters, 9 of the name and a line break on either side, so it matches
  // a whole line and not a part of a longer one. The new name may be shorter because the line is
  // replaced with its breaks.
  values.replace(values.find("\nALDERHOLM\n"), 11, "\nNEWHOLM\n");
  Write(dir / "values.txt", values);

  const CliRun printed = Cli("export " + rom + " -");
  ASSERT_EQ(printed.exit_status, 0) << printed.err;
  EXPECT_EQ(printed.out, SampleValues());
  // A dash taken for a file name would have made a file called "-" in the working directory.
  EXPECT_FALSE(fs::exists("-"));

  const CliRun from_stdin =
      Cli("build " + rom + " - -o " + (dir / "stdin.rom") + " < " + (dir / "values.txt"));
  ASSERT_EQ(from_stdin.exit_status, 0) << from_stdin.err;
  ASSERT_EQ(
      Cli("build " + rom + " " + (dir / "values.txt") + " -o " + (dir / "file.rom")).exit_status,
      0);
  EXPECT_EQ(Slurp(dir / "stdin.rom"), Slurp(dir / "file.rom"));
  // Two equal ROMs could both have ignored the values, so this checks that the edited name really
  // arrived.
  EXPECT_EQ(rinkedit::ParseRomFile(dir / "stdin.rom").value().model.team(1).name, "NEWHOLM");

  // Standard input is held to the same limit as a file.
  Write(dir / "huge.txt", std::string(rinkedit::kValuesFileLimit + 1, ';'));
  const CliRun huge =
      Cli("build " + rom + " - -o " + (dir / "huge.rom") + " < " + (dir / "huge.txt"));
  EXPECT_EQ(huge.exit_status, 1);
  EXPECT_NE(huge.err.find("standard input is larger than 1048576 bytes"), std::string::npos)
      << huge.err;
}

// What EditedRom adds to the long roster: a value one of the files cannot carry.
enum class Loss { kNone, kCommaInFranchise, kTabInPlayerName };

// The sample ROM with team 2's roster holding 40 players (a loader warning) and
// `loss`: team 5's franchise name holding a comma (which the values file cannot
// carry), or team 2's 7th player's name a tab (which the players spreadsheet
// cannot).
std::string EditedRom(Loss loss) {
  std::vector<std::uint8_t> rom = rinkedit::MakeSampleRom();
  // Stores the address with its highest byte first: the shifts are 24, 16, 8 and 0, so 0x00012345
  // becomes 00 01 23 45.
  const auto put_address = [&rom](std::size_t field, std::size_t offset) {
    const std::uint32_t address = layout::AddressOf(offset);
    for (int i = 0; i < 4; ++i) rom[field + i] = static_cast<std::uint8_t>(address >> (24 - 8 * i));
  };
  // The write position from here on. The roster, its end mark and the franchise name follow each
  // other from this point, so none overwrites another.
  std::size_t at = layout::kFreeAreaStart + 60'000;
  // The team's pointer is set before the loop, while `at` still stands at the first player.
  put_address(layout::TeamRecordField(2, layout::kFieldPlayerList), at);
  for (int p = 1; p <= 40; ++p) {
    // An entry is the stat bytes and then a name closed by 0. With the position stat at 0 every
    // player is a skater, which is why a build has to turn the 32nd into a goalkeeper and warns of
    // it.
    at += layout::kStatCount;  // stats of 0
    // Gives "PLAYER\t7" in place of "PLAYER 7". Player 7 is among the 32 that get loaded, so the
    // tab does reach the spreadsheet.
    const char blank = loss == Loss::kTabInPlayerName && p == 7 ? '\t' : ' ';
    for (const char c : "PLAYER" + std::string(1, blank) + std::to_string(p)) {
      rom[at++] = static_cast<std::uint8_t>(c);
    }
    rom[at++] = 0;
  }
  // Stands where a 41st entry would begin and ends the list.
  rom[at++] = layout::kRosterEnd;
  if (loss == Loss::kCommaInFranchise) {
    put_address(layout::TeamRecordField(5, layout::kFieldFranchise), at);
    for (const char c : std::string("PORT, NORTH")) rom[at++] = static_cast<std::uint8_t>(c);
    rom[at++] = 0;
  }
  return std::string(rom.begin(), rom.end());
}

// Without --strict a warning is printed and the output still written; with it the same warnings
// turn into exit status 1, a closing line with their count, and no output at all.
TEST(CliFiles, WarningsAreReportedAndStrictRefusesOnAny) {
  Folder dir("strict");
  Write(dir / "comma.rom", EditedRom(Loss::kCommaInFranchise));
  Write(dir / "tab.rom", EditedRom(Loss::kTabInPlayerName));
  Write(dir / "long.rom", EditedRom(Loss::kNone));
  const std::string roster_warning =
      "warning: team 2: BRISKMOOR's roster holds 40 players; only the first 32 were loaded\n";
  const std::string comma_warning =
      "warning: the franchise name of team 5 (ELKSTONE) \"PORT, NORTH\" holds a comma";

  const CliRun exported = Cli("export " + (dir / "comma.rom") + " " + (dir / "values.txt"));
  EXPECT_EQ(exported.exit_status, 0) << exported.err;
  // rfind with position 0 can match only at the start, so this asks that the loader's warning
  // comes before those of the export.
  EXPECT_EQ(exported.err.rfind(roster_warning, 0), 0u) << exported.err;
  EXPECT_NE(exported.err.find(comma_warning), std::string::npos) << exported.err;
  EXPECT_TRUE(fs::exists(dir / "values.txt"));

  // Every command that warns, of the loader's warning and of what its own
  // output cannot carry.
  const struct {
    std::string arguments;
    std::string output;
    // The loader's roster warning counts in each case; a second comes from the output. comma.rom
    // gives 2 for `export`, where long.rom gives 1, and tab.rom gives 2 for `players`.
    int warnings;
  } strict_cases[] = {
      {"export --strict " + (dir / "comma.rom"), dir / "strict.txt", 2},
      {"export --strict " + (dir / "long.rom"), dir / "strict.txt", 1},
      // The build also makes the 32nd player, a skater, a goalkeeper: a warning too.
      {"build --strict " + (dir / "long.rom") + " -o", dir / "strict.rom", 2},
      {"build --strict " + (dir / "long.rom") + " -o", dir / "strict.bps", 2},
      {"players --strict " + (dir / "long.rom") + " -o", dir / "strict.csv", 1},
      {"players --strict " + (dir / "tab.rom") + " -o", dir / "strict.csv", 2},
      {"players --strict " + (dir / "long.rom"), "", 1},  // to standard output
  };
  for (const auto& c : strict_cases) {
    // The arguments of cases with an output option end in "-o", so the name added here becomes its
    // value. For the case with no output only a trailing space is added.
    const CliRun run = Cli(c.arguments + " " + c.output);
    EXPECT_EQ(run.exit_status, 1) << c.arguments;
    const std::string refusal =
        "rinkedit-cli: refused under --strict: " + std::to_string(c.warnings) +
        (c.warnings == 1 ? " warning" : " warnings") + "; nothing was written\n";
    EXPECT_EQ(run.err.rfind(roster_warning, 0), 0u) << run.err;
    EXPECT_TRUE(run.err.ends_with(refusal)) << run.err;
    // An empty path never exists, so for the last case this proves nothing; the check of run.out
    // below is the one that shows nothing was written.
    EXPECT_FALSE(fs::exists(c.output)) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
  }

  // A picture path the import clears is a warning too; without any, --strict builds.
  ASSERT_EQ(Cli("sample " + (dir / "in.rom")).exit_status, 0);
  std::string values = SampleValues();
  values.replace(values.find("[BPEG]\n") + 7, 2, "\ngone.bpeg\n");  // slot 1
  Write(dir / "gone.txt", values);
  const CliRun cleared = Cli("build --strict " + (dir / "in.rom") + " " + (dir / "gone.txt") +
                             " -o " + (dir / "x.rom"));
  EXPECT_EQ(cleared.exit_status, 1);
  EXPECT_NE(cleared.err.find("gone.bpeg does not exist - ignored!"), std::string::npos)
      << cleared.err;
  EXPECT_FALSE(fs::exists(dir / "x.rom"));
  // The same ROM and the same output name as the refused build, now without the values file: it
  // was the cleared picture that caused the refusal.
  EXPECT_EQ(Cli("build --strict " + (dir / "in.rom") + " -o " + (dir / "x.rom")).exit_status, 0);
  EXPECT_EQ(Cli("export --strict " + (dir / "in.rom") + " " + (dir / "x.txt")).exit_status, 0);
  EXPECT_EQ(Cli("players --strict " + (dir / "in.rom") + " -o " + (dir / "x.csv")).exit_status, 0);
}

}  // namespace
