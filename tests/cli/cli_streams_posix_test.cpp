// rinkedit-cli handed what a hostile shell can hand it: standard streams that
// are files it reads, descriptors as output paths, full and closed streams,
// terminals, huge sparse files, signals, crafted names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "patch/bps_format.h"
#include "patch/checksums.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

using testing::TempFolder;
using testing_cli::Cli;
using testing_cli::CliProgram;
using testing_cli::CliRun;
using testing_cli::Shell;
using testing_cli::Slurp;

// A folder with the sample ROM (a.rom), its values file (v.txt) and its
// unedited save (b.rom).
struct Files {
  // Declared first because members are initialised in this order and the three paths below are
  // built from it.
  TempFolder folder;
  std::string a = (folder / "a.rom").string();
  std::string v = (folder / "v.txt").string();
  std::string b = (folder / "b.rom").string();
  Files() {
    // The ROM has to exist before it can be exported or built from, so the order matters. These
    // are EXPECT checks because gtest's ASSERT macros cannot be used in a constructor; a failed
    // step is recorded and the test body still runs.
    EXPECT_EQ(Cli("sample " + a).exit_status, 0);
    EXPECT_EQ(Cli("export " + a + " " + v).exit_status, 0);
    EXPECT_EQ(Cli("build " + a + " -o " + b).exit_status, 0);
  }
  // Gives a path as a string and creates nothing. Since / binds tighter than +, a text added after
  // files / "name" is joined to the finished path, which some expected messages below rely on.
  std::string operator/(const std::string& name) const { return (folder / name).string(); }
};

// A command line for Shell(), which puts it between single quotes for sh -c. The arguments must
// therefore hold no single quote; names that need quoting are put in double quotes.
std::string Cmd(const std::string& arguments) {
  return CliProgram() + " " + arguments;
}

// Tells a file written in place from one that was replaced: a new file renamed over the path
// brings another inode number, while appending keeps the old one.
std::uint64_t Inode(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

TEST(CliStreams, StandardInputIsAnInputWhateverNamesTheOutput) {
  Files files;
  const std::string values = Slurp(files.v);
  for (const std::string& output :
       {files.v, std::string("/dev/stdin"), std::string("/proc/self/fd/0")}) {
    SCOPED_TRACE(output);
    // The shell opens v.txt as standard input and "-" makes that the values file, so the three
    // outputs, one path and two descriptor names, all lead to the file being read. The message
    // repeats the output name as it was given.
    const CliRun run = Shell(Cmd("build " + files.a + " - -o " + output + " < " + files.v));
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "rinkedit-cli: the output file " + output +
                           " is the values file on standard input; choose another output file\n");
  }
  EXPECT_EQ(Slurp(files.v), values);
}

// A descriptor of this process is written where it stands, appending where it
// appends: the file behind it keeps its earlier lines and is not replaced.
TEST(CliStreams, DescriptorPathsAreWrittenAsStreams) {
  Files files;
  const std::string log = files / "log.txt";
  const std::string values = Slurp(files.v);
  // The redirections are made by the sh that Shell() starts, so they take the place of its own
  // capture files. The third case opens descriptor 3 on the log and passes it by its path.
  const struct {
    std::string command;
    std::string added;
  } cases[] = {
      {Cmd("export " + files.a + " /dev/stdout >> " + log), values},
      {Cmd("export " + files.a + " /proc/self/fd/1 >> " + log), values},
      {Cmd("export " + files.a + " /dev/fd/3 3>> " + log), values},
      {Cmd("export " + files.a + " /dev/stderr 2>> " + log), values},
      {Cmd("sample /dev/stdout >> " + log), Slurp(files.a)},
  };
  std::string expected = "earlier lines\n";
  // The temporary stream closes at the end of the statement, so the line is in the file before the
  // inode is taken and the first command appends.
  std::ofstream(log) << expected;
  const std::uint64_t inode = Inode(log);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CliRun run = Shell(c.command);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    // Nothing resets the log between cases, so the expected text grows with them: after the second
    // case it is the earlier line and then the values twice. A run that truncated the log would
    // fail here.
    expected += c.added;
    // Compared inside EXPECT_TRUE because the last case adds a whole binary ROM, which EXPECT_EQ
    // would print on failure.
    EXPECT_TRUE(Slurp(log) == expected);
    EXPECT_EQ(Inode(log), inode);
  }
  EXPECT_EQ(files.folder.Files(),  // no temporary file beside the log
            (std::vector<std::string>{"a.rom", "b.rom", "log.txt", "v.txt"}));
}

TEST(CliStreams, StandardOutputIsNeverAnInput) {
  Files files;
  const std::string a = Slurp(files.a), values = Slurp(files.v);
  const std::string out = files / "out.rom";
  const std::string rom_is = "rinkedit-cli: standard output is the loaded ROM (" + files.a + ")";
  // The >> matters: with > the shell would empty the input before the program started. Appending
  // leaves it whole, so the comparisons after the loop show whether a run added even one line of
  // output to a file it reads.
  const struct {
    std::string command;
    std::string refusal;
  } cases[] = {
      {Cmd("export " + files.a + " - >> " + files.a), rom_is},
      {Cmd("info " + files.a + " >> " + files.a),
       "rinkedit-cli: standard output is the ROM (" + files.a + ")"},
      {Cmd("build " + files.a + " -o " + out + " >> " + files.a), rom_is},
      {Cmd("build " + files.a + " " + files.v + " -o " + out + " >> " + files.v),
       "rinkedit-cli: standard output is the values file (" + files.v + ")"},
      {Cmd("patch " + files.a + " " + files.b + " -o - >> " + files.b),
       "rinkedit-cli: standard output is the modified file (" + files.b + ")"},
      {Cmd("pictures " + files.a + " " + (files / "pictures") + " >> " + files.a), rom_is},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CliRun run = Shell(c.command);
    EXPECT_EQ(run.exit_status, 1);
    // With position 0, rfind can match nowhere but at the start, so this is a prefix test that
    // leaves the rest of the message open.
    EXPECT_EQ(run.err.rfind(c.refusal, 0), 0u) << run.err;
  }
  EXPECT_TRUE(Slurp(files.a) == a);
  EXPECT_EQ(Slurp(files.v), values);
  EXPECT_FALSE(std::filesystem::exists(out));
}

// "-" is standard output in every command that writes: the same bytes as the
// file it would write, and "wrote" on stderr where stdout carries them.
TEST(CliStreams, DashIsStandardOutputInEveryCommandThatWrites) {
  Files files;
  // The patch case is compared with p.bps and the apply case reads it, so it is made first, and a
  // failure here ends the test.
  ASSERT_EQ(Cli("patch " + files.a + " " + files.b + " -o " + (files / "p.bps")).exit_status, 0);
  const std::string written = files / "written";
  // Here same_as is a file that was made through a named output, so both ways of writing are held
  // to the same bytes. Applying the patch from a.rom to b.rom has to give b.rom again.
  const struct {
    std::string arguments;
    std::string same_as;
    std::string said;
  } cases[] = {
      {"sample -", files.a, ""},
      {"export " + files.a + " -", files.v, ""},
      {"build " + files.a + " -o -", files.b, "wrote standard output (FreeArea "},
      {"patch " + files.a + " " + files.b + " -o -", files / "p.bps",
       "wrote standard output (BPS patch, "},
      {"apply " + (files / "p.bps") + " " + files.a + " -o -", files.b, "wrote standard output\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Shell(Cmd(c.arguments + " > " + written));
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
    EXPECT_TRUE(Slurp(written) == Slurp(c.same_as));
  }
  // A relative name, looked up in the working directory that the commands share with this test: no
  // run may have taken "-" for a file name.
  EXPECT_FALSE(std::filesystem::exists("-"));
}

// As compressors do: binary is not written to a terminal; text is.
TEST(CliStreams, BinaryIsNotWrittenToATerminal) {
  Files files;
  const auto on_a_terminal = [](const std::string& arguments) {
    // script runs the command on a pseudo-terminal and, with -e, returns the command's exit
    // status; its typescript goes to /dev/null. The command's stderr is that terminal too, so its
    // messages turn up in run.out and not in run.err.
    return Shell("script -qec \"" + Cmd(arguments) + "\" /dev/null");
  };
  for (const std::string& arguments :
       {std::string("sample -"), "build " + files.a + " -o -", std::string("sample /dev/stdout")}) {
    SCOPED_TRACE(arguments);
    const CliRun run = on_a_terminal(arguments);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.out.find(": it is a terminal, and binary data is not written to one"),
              std::string::npos)
        << run.out;
  }
  const CliRun text = on_a_terminal("export " + files.a + " -");
  EXPECT_EQ(text.exit_status, 0);
  // A section header is searched for, not the whole text compared with v.txt, because a terminal
  // normally turns each line feed into a carriage return and a line feed.
  EXPECT_NE(text.out.find("[Team names]"), std::string::npos);
}

TEST(CliStreams, WhatStandardOutputCouldNotTakeIsAFailure) {
  Files files;
  // Writes to /dev/full fail with "No space left on device", and >&- starts the program with
  // descriptor 1 closed. The info and export rows cover text, the "-" outputs of sample and build
  // cover binary.
  const struct {
    std::string command;
    std::string reason;
  } cases[] = {
      {"info " + files.a + " > /dev/full", "No space left on device"},
      {"info --json " + files.a + " > /dev/full", "No space left on device"},
      {"export " + files.a + " - > /dev/full", "No space left on device"},
      {"build " + files.a + " -o - > /dev/full", "No space left on device"},
      {"info " + files.a + " >&-", "Bad file descriptor"},
      {"sample - >&-", "Bad file descriptor"},
      {"build " + files.a + " -o " + (files / "c.rom") + " >&-", "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CliRun run = Shell(Cmd(c.command));
    EXPECT_EQ(run.exit_status, 1);
    // The whole of stderr is compared, so a "wrote" line beside the error would fail as well. In
    // the last case the ROM goes to a file, and it is the report on standard output that cannot be
    // written.
    EXPECT_EQ(run.err, "rinkedit-cli: cannot write standard output: " + c.reason + "\n");
  }
}

TEST(CliStreams, UsageErrorsNameWhatIsWrong) {
  Files files;
  const struct {
    std::string arguments;
    std::string first_line;
  } cases[] = {
      {"frobnicate " + files.a,
       "unknown command \"frobnicate\"; the commands are sample, info, build, export, patch, "
       "apply, check, diff, pictures, players"},
      {"build " + files.a + " -o \"\"", "--output: an empty name names no file"},
      {"export " + files.a + " \"\"", "OUT.txt: an empty name names no file"},
      {"sample \"\"", "OUT.rom: an empty name names no file"},
      {"apply " + files.a + " " + files.b + " -o \"\"", "--output: an empty name names no file"},
      {"patch " + files.a + " " + files.b + " -o \"\"", "--output: an empty name names no file"},
      {"pictures " + files.a + " -",
       "DIR: '-' is standard output, which holds no folder; write ./- for a folder named -"},
      {"pictures " + files.a + " \"\"", "DIR: an empty name names no folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Shell(Cmd(c.arguments));
    // Status 2 stands for a wrong command line. Commands that were understood and then refused or
    // failed give 1 in the other tests.
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "rinkedit-cli: " + c.first_line);
    EXPECT_NE(run.err.find("Usage:"), std::string::npos);
  }
}

// Sizes are checked before anything is read: a 64 GiB sparse file is refused
// at once, and so is a 32-byte BPS patch that declares a 256 MiB result.
TEST(CliStreams, FilesPastACommandsLimitAreRefusedBeforeTheyAreRead) {
  Files files;
  const std::string huge = files / "huge.bin", over = files / "over.bin";
  // resize_file needs an existing file, hence the empty one. Growing it stores no data on a file
  // system with sparse files, so 64 GiB (68719476736 bytes) costs next to nothing.
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, std::uint64_t{64} << 30);
  std::ofstream(over).close();
  // One byte past 64 MiB: 67108864 + 1 = 67108865, the size the refusal has to name. The two files
  // below are likewise one byte past 16 MiB and 65 MiB.
  std::filesystem::resize_file(over, (std::uint64_t{64} << 20) + 1);
  const std::string ips_over = files / "ips-over.bin", patch_over = files / "patch-over.bps";
  std::ofstream(ips_over).close();
  std::filesystem::resize_file(ips_over, (std::uint64_t{16} << 20) + 1);
  std::ofstream(patch_over).close();
  std::filesystem::resize_file(patch_over, (std::uint64_t{65} << 20) + 1);
  std::vector<std::uint8_t> declaring = {'B', 'P', 'S', '1'};
  // The header of a BPS patch: a source size of 4, a target size of 256 MiB (268435456 bytes) and
  // no metadata. Filler up to 20 bytes and three checksums of 4 bytes then make the 32 bytes.
  bps::AppendNumber(declaring, 4);
  bps::AppendNumber(declaring, std::uint64_t{256} << 20);
  bps::AppendNumber(declaring, 0);
  while (declaring.size() < 20) declaring.push_back(0x80);
  bps::AppendLe32(declaring, 0);
  bps::AppendLe32(declaring, 0);
  // The patch's own checksum covers everything before it, so it is appended last. The argument is
  // computed before the call adds to the vector, and thus covers 28 bytes.
  bps::AppendLe32(declaring, Crc32(declaring));
  testing::WriteBytes(files / "declaring.bps", declaring);

  const std::string out = files / "out.bin";
  // The limit depends on what a file is used for: an output named p.ips brings the 16 MiB limit,
  // p.bps the 64 MiB one. The last patch declares a source of 4 bytes, which a.rom is not, yet the
  // refusal must be about the size of the result.
  const struct {
    std::string arguments;
    std::string refusal;
  } cases[] = {
      {"apply " + (files / "declaring.bps") + " " + huge + " -o " + out,
       huge + " is 68719476736 bytes; a patch is applied to files of at most 64 MiB"},
      {"apply " + huge + " " + files.a + " -o " + out,
       huge + " is 68719476736 bytes; a patch file is at most 65 MiB"},
      {"apply " + patch_over + " " + files.a + " -o " + out,
       patch_over + " is 68157441 bytes; a patch file is at most 65 MiB"},
      {"patch " + files.a + " " + huge + " -o " + (files / "p.bps"),
       huge + " is 68719476736 bytes; a BPS patch is made from files of at most 64 MiB"},
      {"patch " + over + " " + files.a + " -o " + (files / "p.bps"),
       over + " is 67108865 bytes; a BPS patch is made from files of at most 64 MiB"},
      {"patch " + files.a + " " + ips_over + " -o " + (files / "p.ips"),
       ips_over + " is 16777217 bytes; an IPS patch is made from files of at most 16 MiB"},
      {"apply " + (files / "declaring.bps") + " " + files.a + " -o " + out,
       files / "declaring.bps" +
           ": the patch would make a file of 268435456 bytes; at most 67108864 are supported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "rinkedit-cli: " + c.refusal + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(files / "p.bps"));
}

// A values file that repeats its [BPEG] section warns of each dropped picture
// only the first few times.
TEST(CliStreams, WarningsOfOneKindAreBounded) {
  Files files;
  std::string values = Slurp(files.v);
  std::string section = "[BPEG]\n";
  // Slots 0 to 90 make 91 lines, as many as the exported section has. No gone*.bpeg file exists,
  // so each path becomes a dropped picture.
  for (int slot = 0; slot <= 90; ++slot) section += "gone" + std::to_string(slot) + ".bpeg\n";
  const std::size_t at = values.find("[BPEG]");
  std::string repeated;
  for (int i = 0; i < 300; ++i) repeated += section + "\n";
  // The exported section: its header, 91 empty paths and the empty line after them.
  values.replace(at, std::string_view("[BPEG]\n").size() + 91 + 1, repeated);
  std::ofstream(files.v, std::ios::binary) << values;

  const CliRun run = Cli("build " + files.a + " " + files.v + " -o " + (files / "out.rom"));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < run.err.size();) {
    const std::size_t line_end = run.err.find('\n', from);
    lines.push_back(run.err.substr(from, line_end - from));
    from = line_end + 1;
  }
  // 300 sections of 91 paths make 27300 warnings. Ten are shown and one last line counts the
  // others, 27300 - 10 = 27290, so stderr has 11 lines.
  ASSERT_EQ(lines.size(), 11u) << run.err;
  EXPECT_EQ(lines[0].rfind("warning: " + files.v + ": slot 0: gone0.bpeg: File ", 0), 0u);
  EXPECT_EQ(lines[10], "warning: 27290 more warnings about dropped pictures not shown");
  const CliRun strict =
      Cli("build --strict " + files.a + " " + files.v + " -o " + (files / "strict.rom"));
  // Under --strict the refusal counts all 27300 warnings, not the ten that a normal run shows.
  EXPECT_EQ(strict.exit_status, 1);
  EXPECT_TRUE(strict.err.ends_with(
      "rinkedit-cli: refused under --strict: 27300 warnings; nothing was written\n"));
}

// Bytes of a ROM or a path never reach the terminal as control bytes.
TEST(CliStreams, ControlBytesAreEscapedInEveryMessageAndTable) {
  Files files;
  // The names are set in the model and saved through the library, so the ROM holds real escape
  // bytes (0x1B) without a values file being imported.
  LoadedRom loaded = ParseRom(MakeSampleRom()).value();
  loaded.model.team(1).name = "\x1B[31mRED";
  loaded.model.team(1).player(1).name = "\x1B[2JGONE";
  const RomImage crafted =
      BuildRom(loaded.image, loaded.model, MemoryPictureSource()).value().image;
  const std::string rom = files / "crafted.rom";
  testing::WriteBytes(rom, crafted.bytes());
  const std::string missing = files / "x\x1B[2J.rom";

  const struct {
    std::string arguments;
    std::string shown;
  } cases[] = {
      {"info " + rom, "   1  \\x1B[31mRED   ICEWARDENS "},
      {"info --json " + rom, "\"name\": \"\\u001b[31mRED\""},
      {"info \"" + missing + "\"", "cannot open " + files / "x\\x1B[2J.rom: "},
      {"build " + files.a + " -o \"" + missing + "/\"", "cannot write " + files / "x\\x1B[2J.rom/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Shell(Cmd(c.arguments));
    // Both streams are searched together, since the info tables arrive on stdout and the errors on
    // stderr. The exit status is left out because the rows mix runs that succeed with runs that
    // fail.
    EXPECT_NE((run.out + run.err).find(c.shown), std::string::npos) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find('\x1B'), std::string::npos);
  }
  // The players spreadsheet on a terminal shows its names escaped; in a file,
  // as they are, with a warning that an import refuses them.
  const CliRun shown = Shell("script -qec \"" + Cmd("players " + rom) + "\" /dev/null");
  EXPECT_EQ(shown.exit_status, 0);
  EXPECT_NE(shown.out.find(",\\x1B[31mRED,1,\\x1B[2JGONE,"), std::string::npos) << shown.out;
  EXPECT_EQ(shown.out.find('\x1B'), std::string::npos);
  const CliRun filed = Cli("players " + rom + " -o " + (files / "p.csv"));
  EXPECT_EQ(filed.exit_status, 0);
  // The file must hold the raw escape byte, while the warning about it below, which goes to
  // stderr, must show it escaped.
  EXPECT_NE(Slurp(files / "p.csv").find(",\x1B[2JGONE,"), std::string::npos);
  EXPECT_NE(filed.err.find("warning: the name of player 1 of team 1 (\\x1B[31mRED) holds a line "
                           "break, tab or other control character"),
            std::string::npos)
      << filed.err;
}

TEST(CliStreams, AnOutputNameAsLongAsTheFileSystemAllows) {
  Files files;
  // 255 bytes is the usual limit for one file name. A temporary file named by adding to the
  // output's name would be too long, so the save has to name it some other way.
  const std::string name = files / std::string(255, 'n');
  const CliRun sample = Cli("sample " + name);
  EXPECT_EQ(sample.exit_status, 0) << sample.err;
  // The same name again, now that the file exists: the first run had to create it, this one has to
  // replace it.
  const CliRun built = Cli("build " + files.a + " -o " + name);
  EXPECT_EQ(built.exit_status, 0) << built.err;
  EXPECT_TRUE(Slurp(name) == Slurp(files.b));
  EXPECT_EQ(files.folder.Files().size(), 4u);  // a, v, b and the long one: no temporary file
}

// A save interrupted by a signal leaves the old output and no temporary file.
// RINKEDIT_TEST_FLUSH_DELAY_MS holds the save before its flush.
TEST(CliStreams, AnInterruptedSaveLeavesNothingBehind) {
  Files files;
  const std::string out = files / "out.rom", pid = files / "pid", status = files / "status";
  std::ofstream(out) << "old";
  // Shell() would wait for the save to end, so this goes to std::system as a background subshell
  // that returns at once. The subshell starts the save, writes its process id to pid, waits for it
  // and writes its exit status to status.
  const std::string command = "( RINKEDIT_TEST_FLUSH_DELAY_MS=30000 " +
                              Cmd("build " + files.a + " -o " + out) + " & echo $! > " + pid +
                              "; wait $!; echo $? > " + status + " ) &";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Once the temporary file is there, the save is under way.
  for (int wait = 0; wait < 1000 && files.folder.Files().size() < 6; ++wait) {
    // Up to 1000 waits of 10 ms give about 10 seconds, well within the 30 seconds for which the
    // save is held, so the signal finds it unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(files.folder.Files().size(), 6u);  // a, v, b, out, pid and the temporary file
  ::kill(std::stoi(Slurp(pid)), SIGTERM);
  // Waits for content and not for the file itself, because the shell creates status before echo
  // writes to it. Slurp gives an empty string for a missing file as well.
  for (int wait = 0; wait < 1000 && Slurp(status).empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A shell reports a child ended by a signal as 128 plus the signal's number, here 128 + 15 =
  // 143.
  EXPECT_EQ(Slurp(status), std::to_string(128 + SIGTERM) + "\n");
  EXPECT_EQ(Slurp(out), "old");
  EXPECT_EQ(files.folder.Files(),
            (std::vector<std::string>{"a.rom", "b.rom", "out.rom", "pid", "status", "v.txt"}));
}

// pictures never destroys anything: a link with a picture's name is refused
// even with --force, and a run that fails or is interrupted leaves the folder
// as it was.
TEST(CliStreams, PicturesLoseNothingInTheFolder) {
  Files files;
  const std::string pics = files / "pics";
  ASSERT_EQ(Cli("pictures " + files.a + " " + pics).exit_status, 0);
  const std::string logo = pics + "/01-menu-arena-background.bpeg";
  std::filesystem::remove(logo);
  std::ofstream(files / "precious.txt") << "precious";
  // A relative target is resolved from the link's own folder, pics, so it leads to precious.txt
  // one level up. Writing through the link would change that file.
  std::filesystem::create_symlink("../precious.txt", logo);
  for (const char* force : {"", "--force "}) {
    const CliRun run = Cli(std::string("pictures ") + force + files.a + " " + pics);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_TRUE(run.err.starts_with("rinkedit-cli: " + logo +
                                    " is a symbolic link, and a file is never written through "
                                    "one or put in its place"))
        << run.err;
    EXPECT_TRUE(run.err.ends_with("; nothing was written\n")) << run.err;
  }
  EXPECT_EQ(Slurp(files / "precious.txt"), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(logo));

  // A full disk, as a file size limit makes it: the pictures that fit are not
  // left behind, in a new folder or in one with files of its own.
  const std::string limited = "ulimit -f 16; trap \"\" XFSZ; ";
  // ulimit -f limits the size of each file written, in blocks of 512 bytes by POSIX, so 16 blocks
  // are 8 KiB. Ignoring XFSZ, which the program inherits, makes a write past the limit fail with
  // "File too large" instead of killing the process.
  const CliRun full = Shell(limited + Cmd("pictures " + files.a + " " + (files / "new")));
  EXPECT_EQ(full.exit_status, 1);
  EXPECT_NE(full.err.find(": File too large; nothing was written, and " + (files / "new") +
                          " was removed again"),
            std::string::npos)
      << full.err;
  EXPECT_FALSE(std::filesystem::exists(files / "new"));
  // With the link still there the run would be refused before it came to write, and the size limit
  // would not be tested.
  std::filesystem::remove(logo);
  const CliRun full_forced = Shell(limited + Cmd("pictures --force " + files.a + " " + pics));
  EXPECT_EQ(full_forced.exit_status, 1);
  EXPECT_TRUE(full_forced.err.ends_with("; " + pics + " is as it was\n")) << full_forced.err;
  // The first export made 90 files and the one replaced by the link has since been removed, which
  // leaves 89. Another count would mean that the failed run left something behind or took
  // something away.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pics), {}), 89);

  // Interrupted while the pictures are written: no temporary folder is left,
  // and a folder the run made is gone.
  const std::string pid = files / "pid", status = files / "status";
  // Started in the background as in the interrupted save above, but into a folder that does not
  // exist yet, so the run has to make it and also has to take it away.
  const std::string command = "( RINKEDIT_TEST_FLUSH_DELAY_MS=30000 " +
                              Cmd("pictures " + files.a + " " + (files / "later")) +
                              " & echo $! > " + pid + "; wait $!; echo $? > " + status + " ) &";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // True once the folder holds an entry whose name starts with ".rinkedit.", the sign that
  // pictures are being written. The error code keeps a folder that is not there yet from throwing:
  // the iteration is then empty and the answer is false.
  const auto writing = [&] {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(files / "later", ec)) {
      if (entry.path().filename().string().starts_with(".rinkedit.")) return true;
    }
    return false;
  };
  for (int wait = 0; wait < 1000 && !writing(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Without the temporary entry the signal would not hit a run in the middle of writing, so the
  // test stops here.
  ASSERT_TRUE(writing());
  ::kill(std::stoi(Slurp(pid)), SIGTERM);
  for (int wait = 0; wait < 1000 && Slurp(status).empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Slurp(status), std::to_string(128 + SIGTERM) + "\n");
  // Checked after status has been filled, so the process has ended and its cleanup is over.
  EXPECT_FALSE(std::filesystem::exists(files / "later"));
}

}  // namespace
}  // namespace rinkedit
