// The file layer and the command line on Windows: names outside ASCII, the
// atomic save over an existing file, what is not a file, read-only files,
// long names and standard output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "tests/rom/writer_fixture.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;
using testing_cli::Cli;
using testing_cli::CliRun;

// Takes the characters alone, without a terminating NUL.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(WindowsFiles, ACommandLineRoundTripThroughNamesOutsideAscii) {
  TempFolder folder;
  // UTF-8 on the command line; UTF-16 on the disk.
  const std::string dir = PathToUtf8(folder.path());
  // The names are spelled as bytes, so the test does not depend on the encoding the compiler
  // assumes for the source. They also hold spaces, hence the quotes in each command below.
  const std::string rom = dir + "\\Ligue \xC3\xA9t\xC3\xA9 \xC3\x86\xC3\x98\xC3\x85.rom";
  const std::string values = dir + "\\v\xC3\xA4rden \xE2\x84\x96 1.txt";
  const std::string out = dir + "\\\xD0\xBB\xD0\xB8\xD0\xB3\xD0\xB0.rom";
  ASSERT_EQ(Cli("sample \"" + rom + "\"").exit_status, 0);
  // Looks the name up on the disk itself: a wrong conversion used alike by every command would
  // otherwise go unseen.
  EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(rom)));
  const CliRun exported = Cli("export \"" + rom + "\" \"" + values + "\"");
  ASSERT_EQ(exported.exit_status, 0) << exported.err;
  const CliRun built = Cli("build \"" + rom + "\" \"" + values + "\" -o \"" + out + "\"");
  ASSERT_EQ(built.exit_status, 0) << built.err;
  // rfind from position 0 tests for a prefix, so the message must start with the name exactly as
  // it was given.
  EXPECT_EQ(built.out.rfind("wrote " + out, 0), 0u) << built.out;
  const CliRun info = Cli("info \"" + out + "\"");
  EXPECT_EQ(info.exit_status, 0) << info.err;
  // With the input as its output the build must fail, even though the same ROM was just built to
  // another name.
  const CliRun onto_input = Cli("build \"" + rom + "\" -o \"" + rom + "\"");
  EXPECT_EQ(onto_input.exit_status, 1);
}

TEST(WindowsFiles, AnAtomicSaveReplacesAnExistingFileAndLeavesNoTemporaryOne) {
  TempFolder folder;
  const std::filesystem::path target = folder / "out.rom";
  ASSERT_TRUE(WriteFileAtomic(target, Bytes("old content")).ok());
  // The new content is shorter than the old, so a write over the old bytes in place would leave a
  // tail for the comparison below to catch.
  ASSERT_TRUE(WriteFileAtomic(target, Bytes("new")).ok());
  const Result<std::vector<std::uint8_t>> read = ReadFile(target);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(*read, Bytes("new"));
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.rom"});

  // A missing folder is an error; it is not created, and nothing is left in the folder above it.
  const Status into_missing = WriteFileAtomic(folder / "no such folder" / "x.rom", Bytes("x"));
  EXPECT_FALSE(into_missing.ok());
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.rom"});
}

TEST(WindowsFiles, FoldersAndDevicesAreNoFiles) {
  TempFolder folder;
  const Result<FileContent> from_folder = ReadFileUpTo(folder.path(), 100);
  ASSERT_FALSE(from_folder.ok());
  EXPECT_THAT(from_folder.error().message, HasSubstr("it is a folder, not a file"));
  // NUL names the null device whatever the current folder is.
  const Result<FileContent> from_device = ReadFileUpTo("NUL", 100);
  ASSERT_FALSE(from_device.ok());
  EXPECT_THAT(from_device.error().message, HasSubstr("it is a device, not a file"));
  std::uint8_t buffer[8];
  // The read into a buffer has to refuse the device as the bounded read does.
  const Result<std::uint64_t> into_buffer = ReadFileInto("NUL", buffer);
  ASSERT_FALSE(into_buffer.ok());
  EXPECT_THAT(into_buffer.error().message, HasSubstr("it is a device, not a file"));
  const Status onto_folder = WriteOutput(folder.path(), Bytes("x"));
  EXPECT_FALSE(onto_folder.ok());
}

TEST(WindowsFiles, TheSameFileByItsIndexNotItsText) {
  TempFolder folder;
  const std::filesystem::path file = folder / "Input.rom";
  ASSERT_TRUE(WriteFileAtomic(file, Bytes("rom")).ok());
  std::filesystem::create_hard_link(file, folder / "hard.rom");
  // The file was made as Input.rom, so this holds only where the file system ignores case.
  EXPECT_TRUE(SameFile(file, folder / "input.ROM"));  // names ignore case
  EXPECT_TRUE(SameFile(file, folder / "hard.rom"));
  EXPECT_FALSE(SameFile(file, folder / "other.rom"));
  // The output differs from the input in both name and case, yet is refused, because the hard link
  // leads to the same file. The message uses the label given with the input.
  const Status onto_input =
      WriteOutput(folder / "HARD.rom", Bytes("x"), {{file, "the loaded ROM"}});
  ASSERT_FALSE(onto_input.ok());
  EXPECT_THAT(onto_input.error().message, HasSubstr("is the loaded ROM"));
}

TEST(WindowsFiles, AReadOnlyFileIsRefusedAndALongNameTaken) {
  TempFolder folder;
  const std::filesystem::path read_only = folder / "read-only.rom";
  ASSERT_TRUE(WriteFileAtomic(read_only, Bytes("old")).ok());
  // Set only after the first write, which has to succeed to give the file its old content.
  ASSERT_TRUE(::SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_READONLY));
  const Status refused = WriteOutput(read_only, Bytes("new"));
  ASSERT_FALSE(refused.ok());
  EXPECT_THAT(refused.error().message, HasSubstr(": it is marked read-only"));
  // The refusal must leave the content as it was. The attribute is cleared afterwards because
  // Windows does not delete a read-only file, and the folder has to be removable.
  EXPECT_EQ(ReadFile(read_only).value(), Bytes("old"));
  ::SetFileAttributesW(read_only.c_str(), FILE_ATTRIBUTE_NORMAL);

  // The name alone takes 255 UTF-16 units, so with its folder the path passes the classic limit of
  // 260.
  const std::filesystem::path longest = folder.path() / std::wstring(255, L'n');
  ASSERT_TRUE(WriteOutput(longest, Bytes("new")).ok());
  // The second write replaces an existing file, where the first one created it.
  ASSERT_TRUE(WriteOutput(longest, Bytes("newer")).ok());
  EXPECT_EQ(ReadFile(longest).value(), Bytes("newer"));
  // The read-only file and the long one, with no temporary file beside them.
  EXPECT_EQ(folder.Files().size(), 2u);
}

TEST(WindowsFiles, DashIsStandardOutput) {
  TempFolder folder;
  const std::string rom = PathToUtf8(folder / "a.rom");
  ASSERT_EQ(Cli("sample \"" + rom + "\"").exit_status, 0);
  // The sample is the same for the same seed, so this output can be compared with the file written
  // above.
  const CliRun printed = Cli("sample -");
  ASSERT_EQ(printed.exit_status, 0) << printed.err;
  const std::vector<std::uint8_t> file = ReadFile(PathFromUtf8(rom)).value();
  // Standard output has to be in binary mode: text mode would turn each newline byte into two.
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole ROMs.
  EXPECT_TRUE(printed.out == std::string(file.begin(), file.end()));
  // An empty output name gives status 2, unlike the 1 of a build refused for naming its own input.
  EXPECT_EQ(Cli("build \"" + rom + "\" -o \"\"").exit_status, 2);
}

}  // namespace
}  // namespace rinkedit
