// Outputs: never an input, written through links, never a folder or device;
// descriptors of this process as streams; other users' files.
#include "base/output_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;

// The tests make real files, links, FIFOs, descriptors and a pseudo-terminal, hand them to
// WriteOutput or CheckOutput as output paths, and compare the returned error text. They then look
// at the disk again, since a refusal that had already emptied or replaced the file would still
// return the right message. Content, Permissions and Inode follow links, so they report on a
// link's target; is_symlink is asked separately whether the link itself survived. Two tests change
// the process: one swaps standard input and puts it back, the other gives up root in a forked
// child.
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

// A file that cannot be opened reads as an empty string, so callers compare with text that is not
// empty.
std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::perms Permissions(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

TEST(CheckOutput, AnInputIsRefusedByEveryNameItHas) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  const std::filesystem::path rom = dir / "in.rom";
  std::ofstream(rom) << "rom";
  std::ofstream(dir / "values.txt") << "values";
  std::filesystem::create_hard_link(rom, dir / "hard.rom");
  std::filesystem::create_symlink("in.rom", dir / "soft.rom");
  std::filesystem::create_symlink("soft.rom", dir / "soft-soft.rom");
  // The second member of an input is the wording by which an error message calls it.
  const std::vector<InputFile> inputs = {{rom, "the loaded ROM"},
                                         {dir / "values.txt", "the values file"}};

  // Five spellings of one file: its own path, one with a dot step, a hard link, a symlink and a
  // symlink to that symlink. Comparing path texts would catch just the first, so the match has to
  // be on the file itself.
  for (const std::filesystem::path& output :
       {rom, dir / "." / "in.rom", dir / "hard.rom", dir / "soft.rom", dir / "soft-soft.rom"}) {
    const Status written = WriteOutput(output, kNew, inputs);
    ASSERT_FALSE(written) << output;
    // The output appears as the caller spelled it and the input by its own path, so a user who
    // named soft.rom can see which file it leads to.
    EXPECT_EQ(written.error().message, "the output file " + output.string() +
                                           " is the loaded ROM (" + rom.string() +
                                           "); choose another output file");
  }
  const Status onto_values = WriteOutput(dir / "values.txt", kNew, inputs);
  ASSERT_FALSE(onto_values);
  EXPECT_THAT(onto_values.error().message, HasSubstr("is the values file ("));
  // The refusal has to come before the output is opened for writing, because truncation alone
  // would lose the input.
  EXPECT_EQ(Content(rom), "rom");
  EXPECT_EQ(Content(dir / "values.txt"), "values");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "soft.rom"));
  // With the same inputs a fresh name is accepted, so the refusals above come from the match and
  // not from having inputs at all.
  EXPECT_TRUE(WriteOutput(dir / "other.rom", kNew, inputs));
}

TEST(WriteOutput, WritesThroughLinksAndKeepsThePermissionBits) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "kept");
  std::filesystem::create_directories(dir / "links");
  const std::filesystem::path target = dir / "kept" / "target.txt";
  std::ofstream(target) << "old";
  // Under the usual umask of 022 a new file gets 0644, so 0640 shows whether the old file's mode
  // was carried over.
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  // A relative link is resolved from the folder that holds it: from links, ../kept/target.txt is
  // kept/target.txt. Resolving it from the working directory would miss the target. The next link
  // is absolute and leads to this one, so both kinds are followed in one chain.
  std::filesystem::create_symlink("../kept/target.txt", dir / "links" / "relative");
  std::filesystem::create_symlink(dir / "links" / "relative", dir / "links" / "chain");
  std::filesystem::create_symlink("../kept/new.txt", dir / "links" / "dangling");

  for (const char* link : {"relative", "chain"}) {
    ASSERT_TRUE(WriteOutput(dir / "links" / link, kNew)) << link;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "links" / link)) << link;
    EXPECT_EQ(Content(target), "new") << link;
    EXPECT_EQ(Permissions(target), std::filesystem::perms(0640)) << link;
    // Puts the old text back, so the next link cannot pass on what this one wrote. Opening the
    // file this way truncates it in place and leaves its mode as it was.
    std::ofstream(target) << "old";
  }
  // A link to a file not there yet makes the file, and the link then leads to it.
  ASSERT_TRUE(WriteOutput(dir / "links" / "dangling", kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "links" / "dangling"));
  EXPECT_EQ(Content(dir / "kept" / "new.txt"), "new");
  // Nothing else was left in either folder: no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "kept"), {}), 2);
  // The three entries are the links relative, chain and dangling.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "links"), {}), 3);
}

TEST(CheckOutput, WhatIsNoFileIsRefusedAndLeftAlone) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "folder");
  // Opening a FIFO for writing waits until a reader opens it, and here there is none. The refusal
  // must therefore come from the file's type, before any plain open.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", dir / "null.rom");
  std::filesystem::create_symlink("folder", dir / "link-to-folder");

  // Appending an empty name leaves a trailing separator. On the existing folder the reason is
  // still that it is a folder; on "new", which does not exist, the separator itself is the reason.
  // For links the reason also names the resolved target.
  const struct {
    std::filesystem::path output;
    std::string reason;
  } cases[] = {
      {dir / "folder", "it is a folder, not a file"},
      {dir / "folder" / "", "it is a folder, not a file"},
      {dir / "link-to-folder",
       "(a link to " + (dir / "folder").string() + "): it is a folder, not a file"},
      {dir / "new" / "", "it ends in a separator, so it names a folder, not a file"},
      {dir / "fifo", "it is a FIFO, not a file"},
      {"/dev/null", "it is a device, not a file"},
      {dir / "null.rom", "(a link to /dev/null): it is a device, not a file"},
      {"", "no output file is chosen"},
  };
  for (const auto& c : cases) {
    const Status written = WriteOutput(c.output, kNew);
    ASSERT_FALSE(written) << c.output;
    EXPECT_THAT(written.error().message, HasSubstr(c.reason)) << c.output;
    // The empty path has no name to show, so just its reason is checked.
    if (!c.output.empty()) {
      EXPECT_THAT(written.error().message, HasSubstr("cannot write " + c.output.string()));
    }
  }
  EXPECT_EQ(std::filesystem::status(dir / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "null.rom"));
  // An empty folder also shows that no temporary file was left inside it.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

// A descriptor of this test process, closed with the object.
class Descriptor {
 public:
  // Takes over the descriptor and accepts the -1 of a failed open, so a test can wrap the call
  // directly and check get() afterwards.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // The folder must end in a slash: "/dev/fd/" and descriptor 7 give "/dev/fd/7".
  std::string Path(const char* folder) const { return folder + std::to_string(fd_); }

 private:
  int fd_;
};

// The number stays the same while a file is written in place and changes when another file is
// renamed over its path.
std::uint64_t Inode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

TEST(WriteOutput, ADescriptorOfThisProcessIsWrittenWhereItStands) {
  testing::TempFolder folder;
  const std::filesystem::path log = folder / "log.txt";
  std::ofstream(log) << "earlier\n";
  const std::uint64_t inode = Inode(log);
  // Appending is a property of this open descriptor. Opening the same file afresh would not carry
  // it over and would start at offset 0, on top of "earlier", so the text expected below shows
  // that the descriptor itself was used.
  const Descriptor appending(::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  ASSERT_GE(appending.get(), 0);
  std::filesystem::create_symlink(appending.Path("/proc/self/fd/"), folder / "link-to-fd");

  // Grows by "new" with each path, ending as "earlier", a line break and "newnewnew".
  std::string expected = "earlier\n";
  for (const std::filesystem::path& output :
       {std::filesystem::path(appending.Path("/proc/self/fd/")),
        std::filesystem::path(appending.Path("/dev/fd/")), folder / "link-to-fd"}) {
    ASSERT_TRUE(WriteOutput(output, kNew, {}, OutputContent::kText)) << output;
    expected += "new";
    EXPECT_EQ(Content(log), expected) << output;
  }
  EXPECT_EQ(Inode(log), inode);  // never replaced by a rename
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link-to-fd"));

  // A number this test has not opened: the error is the system's text for a bad descriptor, and no
  // file of that name is made.
  const Status closed = WriteOutput(std::filesystem::path("/proc/self/fd/999"), kNew);
  ASSERT_FALSE(closed);
  EXPECT_EQ(closed.error().message, "cannot write /proc/self/fd/999: Bad file descriptor");
}

TEST(CheckOutput, AStreamOrStandardInputIsAnInputByWhatItIs) {
  testing::TempFolder folder;
  const std::filesystem::path rom = folder / "in.rom";
  const std::filesystem::path values = folder / "values.txt";
  std::ofstream(rom) << "rom";
  std::ofstream(values) << "values";
  const Descriptor on_rom(::open(rom.c_str(), O_RDONLY | O_CLOEXEC));
  // This process's standard input is the values file for the test's while.
  const Descriptor saved_input(::dup(STDIN_FILENO));
  const Descriptor on_values(::open(values.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::dup2(on_values.get(), STDIN_FILENO), STDIN_FILENO);
  // The second input has no path; its flag marks it as standard input, so it can be recognised
  // just by what descriptor 0 refers to. Its message accordingly has no path in parentheses.
  const std::vector<InputFile> inputs = {{rom, "the loaded ROM"},
                                         {{}, "the values file on standard input", true}};

  const std::string the_rom = "the loaded ROM (" + rom.string() + ")";
  const std::string standard_input = "the values file on standard input";
  // The values file is refused even under its ordinary path, because standard input is that same
  // file. The ROM is recognised through a descriptor that was opened for reading.
  const struct {
    std::filesystem::path output;
    std::string input;
  } cases[] = {
      {on_rom.Path("/proc/self/fd/"), the_rom},
      {on_rom.Path("/dev/fd/"), the_rom},
      {values, standard_input},
      {"/dev/stdin", standard_input},
      {"/proc/self/fd/0", standard_input},
  };
  for (const auto& c : cases) {
    const Result<OutputPlace> place = CheckOutput(c.output, inputs, OutputContent::kText);
    ASSERT_FALSE(place) << c.output;
    EXPECT_EQ(place.error().message, "the output file " + c.output.string() + " is " + c.input +
                                         "; choose another output file");
  }
  // Must run before standard input is put back, since /dev/stdin leads to the values file just
  // until then.
  EXPECT_TRUE(OutputIsInput(std::filesystem::path("/dev/stdin"), values));
  // Later tests in this process share descriptor 0, so it gets its original file again.
  ASSERT_EQ(::dup2(saved_input.get(), STDIN_FILENO), STDIN_FILENO);
  EXPECT_EQ(Content(values), "values");
  EXPECT_EQ(Content(rom), "rom");
}

TEST(CheckOutput, BinaryIsNotWrittenToATerminalButTextIs) {
  // Makes a new pseudo-terminal, so the test does not depend on being started from one. O_NOCTTY
  // keeps it from becoming the controlling terminal of the process.
  const Descriptor terminal(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  ASSERT_GE(terminal.get(), 0);
  // The other end can be opened only after grantpt and unlockpt; on Linux, opening it while it is
  // locked fails.
  ASSERT_EQ(::grantpt(terminal.get()), 0);
  ASSERT_EQ(::unlockpt(terminal.get()), 0);
  const Descriptor other_end(::open(::ptsname(terminal.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
  const std::filesystem::path output = other_end.Path("/dev/fd/");
  const Result<OutputPlace> binary = CheckOutput(output, {}, OutputContent::kBinary);
  ASSERT_FALSE(binary);
  EXPECT_EQ(binary.error().message,
            "cannot write " + output.string() +
                ": it is a terminal, and binary data is not written to one; redirect it to a "
                "file or a pipe");
  // The same path passes as text, so it is the content that decides. CheckOutput is used instead
  // of WriteOutput, so nothing is sent to the terminal.
  EXPECT_TRUE(CheckOutput(output, {}, OutputContent::kText));
}

TEST(WriteOutput, KeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  testing::TempFolder folder;
  const std::filesystem::path output = folder / "theirs.rom";
  std::ofstream(output) << "old";
  // User and group differ, so a mix-up of the two would show.
  ASSERT_EQ(::chown(output.c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(output.c_str(), 04750), 0);  // chown() dropped the set-user-ID bit
  ASSERT_TRUE(WriteOutput(output, kNew));
  struct stat info {};
  ASSERT_EQ(::stat(output.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4242u);
  EXPECT_EQ(info.st_gid, 4343u);
  // The mask drops the file type and keeps the twelve mode bits: 0104750 becomes 04750.
  EXPECT_EQ(info.st_mode & 07777, 04750u);
  EXPECT_EQ(Content(output), "new");
}

// As cp does: a file the user may not write is refused, not replaced, even in
// a folder where the user may make files. Run as another user where the tests
// run as root (root may write every file).
TEST(CheckOutput, RefusesAFileTheUserMayNotWrite) {
  testing::TempFolder folder;
  // Everyone may make files here, but the sticky bit stops users from renaming over files that
  // others own, as in /tmp.
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  const std::filesystem::path read_only = folder / "read-only.rom";
  const std::filesystem::path theirs = folder / "theirs.rom";
  std::ofstream(read_only) << "old";
  std::ofstream(theirs) << "old";
  ASSERT_EQ(::chmod(read_only.c_str(), 0444), 0);
  const bool as_root = ::geteuid() == 0;
  if (as_root) {
    // The child will run as 4242, the owner of this file. The folder would let it replace the file
    // by a rename, so the refusal has to come from the 0444 mode.
    ASSERT_EQ(::chown(read_only.c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chown(theirs.c_str(), 4343, 4343), 0);
  }
  // Reports by number because assertions made in a forked child would not reach the parent. The
  // group is changed before the user, since after setuid the process no longer has the right to
  // change its group.
  const auto attempt = [&]() -> int {
    // 0: both refused with the reason and a new file written; else which step failed.
    if (as_root && (::setgid(4242) != 0 || ::setuid(4242) != 0)) return 1;
    const Status onto_read_only = WriteOutput(read_only, kNew);
    if (onto_read_only || onto_read_only.error().message !=
                              "cannot write " + read_only.string() + ": Permission denied") {
      return 2;
    }
    // Skipped without root, where this file belongs to the current user and may be written.
    if (as_root && WriteOutput(theirs, kNew)) return 3;
    // Shows that the folder accepts new files, so the refusals concern the files alone.
    if (!WriteOutput(folder / "new.rom", kNew)) return 4;
    return 0;
  };
  int result;
  if (as_root) {
    const pid_t child = ::fork();
    // Giving up root cannot be undone, so it happens in a child. _exit skips destructors and the
    // test framework's shutdown, which leaves the folder in place for the parent's checks.
    if (child == 0) ::_exit(attempt());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal counts as -1, which matches none of the steps.
    result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else {
    result = attempt();
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Content(read_only), "old");
  EXPECT_EQ(Content(theirs), "old");
  EXPECT_EQ(Content(folder / "new.rom"), "new");
}

}  // namespace
}  // namespace rinkedit
