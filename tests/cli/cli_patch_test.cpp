// rinkedit-cli patch, apply and build to a patch, and the file's identity in
// info, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "patch/checksums.h"
#include "tests/cli/cli_run.h"
#include "tests/rom/writer_fixture.h"

namespace rinkedit {
namespace {

using namespace rinkedit::testing;
using namespace rinkedit::testing_cli;

// A folder with the sample ROM (a.rom) and its unedited save (b.rom).
struct Files {
  // Must stay the first member: members are initialised in the order they are declared, and the
  // two paths below are built from it.
  TempFolder folder;
  std::string a = (folder / "a.rom").string();
  std::string b = (folder / "b.rom").string();
  // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be used
  // in a constructor. A failure here still fails the test, which then runs on.
  Files() {
    EXPECT_EQ(Cli("sample " + a).exit_status, 0);
    EXPECT_EQ(Cli("build " + a + " -o " + b).exit_status, 0);
  }
  std::string operator/(const std::string& name) const { return (folder / name).string(); }
};

// The refusal of a wrong ROM prints its checksums in capitals, while `info` is compared with
// Crc32Hex as it is, so only this helper changes the case. The cast to unsigned char is there
// because toupper is undefined for negative values.
std::string CrcOf(const std::string& path) {
  std::string hex = Crc32Hex(Crc32(FileBytes(path)));
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// Goes from a.rom to b.rom by way of a patch, once for each format. The ending of the output name
// is what selects the format.
TEST(CliPatch, PatchThenApplyMakesTheModifiedFileForBothKinds) {
  Files files;
  for (const std::string kind : {"bps", "ips"}) {
    SCOPED_TRACE(kind);
    const std::string patch = files / ("p." + kind), result = files / ("r_" + kind + ".rom");
    const CliRun made = Cli("patch " + files.a + " " + files.b + " -o " + patch);
    ASSERT_EQ(made.exit_status, 0) << made.err;
    // The size is read after the command has run, so the number printed must be that of the file
    // as it stands on disk.
    EXPECT_EQ(made.out, "wrote " + patch + " (" + (kind == "bps" ? "BPS" : "IPS") + " patch, " +
                            std::to_string(std::filesystem::file_size(patch)) + " bytes)\n");
    const CliRun applied = Cli("apply " + patch + " " + files.a + " -o " + result);
    ASSERT_EQ(applied.exit_status, 0) << applied.err;
    EXPECT_EQ(applied.out, "wrote " + result + "\n");
    // The result is a ROM that loads, so there is no warning such as the one `apply` gives for
    // other files.
    EXPECT_EQ(applied.err, "");
    EXPECT_TRUE(FileBytes(result) == FileBytes(files.b));
  }
}

// b.rom is a build of a.rom without edits, so a build straight to a patch must equal, byte for
// byte, the patch made from those two files. This also needs two builds of the same input to come
// out the same.
TEST(CliBuild, WritesThePatchThatPatchWritesOfTheBuiltRom) {
  Files files;
  for (const std::string kind : {"bps", "ips"}) {
    SCOPED_TRACE(kind);
    const std::string built = files / ("built." + kind), made = files / ("made." + kind);
    const CliRun run = Cli("build " + files.a + " -o " + built);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find(" patch, " + std::to_string(std::filesystem::file_size(built)) +
                           " bytes; FreeArea "),
              std::string::npos)
        << run.out;
    ASSERT_EQ(Cli("patch " + files.a + " " + files.b + " -o " + made).exit_status, 0);
    EXPECT_TRUE(FileBytes(built) == FileBytes(made));
  }
}

TEST(CliApply, RefusesABadPatchAndWritesNothing) {
  Files files;
  const std::string bps = files / "p.bps", ips = files / "p.ips";
  ASSERT_EQ(Cli("patch " + files.a + " " + files.b + " -o " + bps).exit_status, 0);
  ASSERT_EQ(Cli("patch " + files.a + " " + files.b + " -o " + ips).exit_status, 0);
  const std::vector<std::uint8_t> good = FileBytes(bps);
  std::vector<std::uint8_t> damaged = good;
  // One flipped bit in the middle keeps the length, so only the checksum the patch carries can
  // reveal it.
  damaged[damaged.size() / 2] ^= 1;
  WriteBytes(files / "damaged.bps", damaged);
  // A BPS patch ends in its checksums, so the cut takes them away and the last bytes left are read
  // as the recorded value. That is why a cut patch gets the same message as a damaged one.
  WriteBytes(files / "cut.bps", std::span(good).first(good.size() - 100));
  const std::vector<std::uint8_t> ips_bytes = FileBytes(ips);
  // An IPS patch has no checksum, only a 3-byte end mark. Cutting 4 bytes removes the mark and one
  // byte before it, and the reader runs out of data.
  WriteBytes(files / "cut.ips", std::span(ips_bytes).first(ips_bytes.size() - 4));
  // Listed once all the test's own files exist, so that any name added later comes from a command.
  const std::vector<std::string> before = files.folder.Files();

  const struct {
    // The reason is matched from the start of the message, right after the patch's name. The first
    // case gives a sound patch the wrong ROM, the last gives a ROM as the patch.
    std::string patch, rom, reason;
  } cases[] = {
      {bps, files.b,
       "this patch is for a file with CRC32 " + CrcOf(files.a) + "; ROM has " + CrcOf(files.b)},
      {files / "damaged.bps", files.a, "the patch is damaged or incomplete: it records CRC32 "},
      {files / "cut.bps", files.a, "the patch is damaged or incomplete: it records CRC32 "},
      {files / "cut.ips", files.a, "the patch is truncated: at byte "},
      {files.b, files.a, "not a BPS or IPS patch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patch);
    const CliRun run = Cli("apply " + c.patch + " " + c.rom + " -o " + (files / "out.rom"));
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err.rfind("rinkedit-cli: " + c.patch + ": " + c.reason, 0), 0u) << run.err;
    EXPECT_EQ(files.folder.Files(), before);  // no output, no temporary file
  }
}

// `apply` works on any bytes, not just ROMs. The patch turns the 3 bytes "one" into the 4 bytes
// "two!", which are written with status 0; that the editor could not load them is a warning and no
// refusal.
TEST(CliApply, WritesAResultTheEditorWouldNotLoadWithTheLoadersReason) {
  Files files;
  WriteBytes(files / "one.txt", std::vector<std::uint8_t>{'o', 'n', 'e'});
  WriteBytes(files / "two.txt", std::vector<std::uint8_t>{'t', 'w', 'o', '!'});
  ASSERT_EQ(
      Cli("patch " + (files / "one.txt") + " " + (files / "two.txt") + " -o " + (files / "t.bps"))
          .exit_status,
      0);
  const std::string out = files / "out.txt";
  const CliRun run = Cli("apply " + (files / "t.bps") + " " + (files / "one.txt") + " -o " + out);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "warning: " + out +
                         " is not a ROM the editor loads: file is 4 bytes, a ROM is 4194304\n");
  EXPECT_EQ(Slurp(out), "two!");
}

TEST(CliPatch, OutputsNeverReplaceAnInputAndGoThroughLinks) {
  Files files;
  const std::string bps = files / "p.bps";
  ASSERT_EQ(Cli("patch " + files.a + " " + files.b + " -o " + bps).exit_status, 0);
  // Not every system lets a program make symbolic links (Windows without the right).
  std::error_code no_links;
  // The overload with an error code does not throw, so a system that forbids links leads to a
  // skipped test instead of a failed one.
  std::filesystem::create_symlink(files.a, files / "link_to_a.rom", no_links);
  if (no_links) GTEST_SKIP() << "no symbolic links here: " << no_links.message();
  ASSERT_EQ(Cli("export " + files.a + " " + (files / "values.txt")).exit_status, 0);

  const struct {
    // The path in brackets is that of the input, not of the output as typed: an output through
    // link_to_a.rom is reported with the path of a.rom.
    std::string command, reason;
  } refused[] = {
      {"apply " + bps + " " + files.a + " -o " + files.a, "is the ROM (" + files.a + ")"},
      {"apply " + bps + " " + files.a + " -o " + bps, "is the patch (" + bps + ")"},
      {"apply " + bps + " " + files.a + " -o " + (files / "link_to_a.rom"),
       "is the ROM (" + files.a + ")"},
      {"patch " + files.a + " " + bps + " -o " + bps, "is the modified file (" + bps + ")"},
      {"build " + files.a + " " + (files / "values.txt") + " -o " + (files / "values.txt"),
       "is the values file (" + (files / "values.txt") + ")"},
      {"build " + files.a + " -o " + (files / "link_to_a.rom"),
       "is the loaded ROM (" + files.a + ")"},
  };
  const std::vector<std::uint8_t> a = FileBytes(files.a), patch = FileBytes(bps);
  for (const auto& c : refused) {
    SCOPED_TRACE(c.command);
    const CliRun run = Cli(c.command);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.reason + "; choose another output file"), std::string::npos)
        << run.err;
  }
  EXPECT_TRUE(FileBytes(files.a) == a);
  EXPECT_TRUE(FileBytes(bps) == patch);
  EXPECT_TRUE(std::filesystem::is_symlink(files / "link_to_a.rom"));

  // Through a link, the file it names is written and the link stays.
  std::filesystem::create_symlink("result.rom", files / "link.rom");
  // The link's target does not exist yet, so the command has to create result.rom beside the link,
  // not just overwrite a file.
  ASSERT_EQ(Cli("apply " + bps + " " + files.a + " -o " + (files / "link.rom")).exit_status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(files / "link.rom"));
  EXPECT_TRUE(FileBytes(files / "result.rom") == FileBytes(files.b));
}

// A patch name with the wrong ending is a mistake in the command line and gives status 2; files
// that the format cannot take give status 1.
TEST(CliPatch, SaysWhichPatchesItCannotMake) {
  Files files;
  const CliRun wrong_name = Cli("patch " + files.a + " " + files.b + " -o " + (files / "p.rom"));
  EXPECT_EQ(wrong_name.exit_status, 2);
  EXPECT_EQ(wrong_name.err, "rinkedit-cli: " + (files / "p.rom") +
                                ": the patch file's name must end in .bps or .ips\n");
  WriteBytes(files / "short.bin", std::vector<std::uint8_t>(10, 0));
  const CliRun shorter =
      Cli("patch " + files.a + " " + (files / "short.bin") + " -o " + (files / "p.ips"));
  EXPECT_EQ(shorter.exit_status, 1);
  EXPECT_EQ(shorter.err,
            "rinkedit-cli: an IPS patch cannot shorten a file: the modified file is 10 bytes, "
            "the original 4194304\n");

  // Files of the most an IPS patch takes are read; one byte more is not.
  WriteBytes(files / "limit.bin", std::vector<std::uint8_t>{});
  // resize_file fills the added length with zeros. 16 << 20 is 16777216 bytes, exactly the limit.
  std::filesystem::resize_file(files / "limit.bin", 16 << 20);
  // The same file serves as original and modified file: inputs may coincide, and a patch without
  // any difference is still made.
  const CliRun at_limit = Cli("patch " + (files / "limit.bin") + " " + (files / "limit.bin") +
                              " -o " + (files / "limit.ips"));
  EXPECT_EQ(at_limit.exit_status, 0) << at_limit.err;
  // 16777217 bytes, the number the message must show. Only the modified file is over the limit
  // here; the original is a.rom.
  std::filesystem::resize_file(files / "limit.bin", (16 << 20) + 1);
  const CliRun over =
      Cli("patch " + files.a + " " + (files / "limit.bin") + " -o " + (files / "over.ips"));
  EXPECT_EQ(over.exit_status, 1);
  EXPECT_EQ(over.err,
            "rinkedit-cli: " + (files / "limit.bin") +
                " is 16777217 bytes; an IPS patch is made from files of at most 16 MiB\n");
  EXPECT_FALSE(std::filesystem::exists(files / "over.ips"));
}

// The expected checksums are computed from the file by the library and must appear in both forms
// of `info`.
TEST(CliInfo, ShowsTheFilesSizeAndChecksums) {
  Files files;
  const std::vector<std::uint8_t> bytes = FileBytes(files.a);
  const std::string crc32 = Crc32Hex(Crc32(bytes)), sha1 = Sha1Hex(Sha1(bytes));
  const CliRun json = Cli("info --json " + files.a);
  ASSERT_EQ(json.exit_status, 0) << json.err;
  // Compares the whole object, so a missing or an additional key fails as well; the order of keys
  // does not matter.
  EXPECT_EQ(nlohmann::json::parse(json.out)["file"],
            nlohmann::json({{"size", 4194304}, {"crc32", crc32}, {"sha1", sha1}}));
  const CliRun text = Cli("info " + files.a);
  EXPECT_NE(text.out.find("File\n  size    4194304 bytes\n  CRC32   " + crc32 + "\n  SHA-1   " +
                          sha1 + "\n"),
            std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace rinkedit
