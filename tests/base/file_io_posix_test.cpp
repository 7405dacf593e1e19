// The file layer: what it reads, how far, and which file a path finally names.
#include "base/file_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>

#include "base/temporary_files.h"
#include "tests/support/temp_folder.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;

// The unnamed stream closes at the end of the statement, so the text is in the file when this
// returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A socket bound at `path`, closed with the object.
class BoundSocket {
 public:
  explicit BoundSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and at most its size less one is copied, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // A constructor cannot use ASSERT, so the outcome is kept for the test to check.
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() { ::close(fd_); }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// A FIFO has no writer here: a read that opened it the usual way would wait for
// ever (the ctest timeout would end the test).
TEST(ReadFile, OnlyRegularFilesAreReadAndTheOthersAreNamed) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const BoundSocket socket(dir / "socket");
  ASSERT_TRUE(socket.bound());
  std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory.
  std::filesystem::create_symlink("folder", dir / "link-to-folder");

  // A link is named by what it leads to, so both links share their target's reason. The missing
  // file carries the system's own error text.
  const struct {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {
      {dir / "folder", "it is a folder, not a file"},
      {dir / "link-to-folder", "it is a folder, not a file"},
      {dir / "fifo", "it is a FIFO, not a file"},
      {dir / "link-to-fifo", "it is a FIFO, not a file"},
      {dir / "socket", "it is a socket, not a file"},
      {"/dev/null", "it is a device, not a file"},
      {dir / "missing", "No such file or directory"},
  };
  // The three readers must refuse alike: the first message is compared in full, the other two
  // against it.
  for (const auto& c : cases) {
    const Result<FileContent> whole = ReadFileUpTo(c.path, 100);
    ASSERT_FALSE(whole) << c.path;
    EXPECT_EQ(whole.error().message, "cannot open " + c.path.string() + ": " + c.reason);
    const Result<FileContent> head = ReadFileHead(c.path, 8);
    ASSERT_FALSE(head) << c.path;
    EXPECT_EQ(head.error().message, whole.error().message);
    std::uint8_t buffer[8];
    const Result<std::uint64_t> into = ReadFileInto(c.path, buffer);
    ASSERT_FALSE(into) << c.path;
    EXPECT_EQ(into.error().message, whole.error().message);
  }
  // The kind is also that of the link's target, and a missing file is a kind of its own rather
  // than an error.
  EXPECT_EQ(KindOfFile(dir / "link-to-fifo").value(), FileKind::kFifo);
  EXPECT_EQ(KindOfFile(dir / "missing").value(), FileKind::kMissing);
}

TEST(ReadFile, TheLimitBoundsWhatIsRead) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "ten";
  WriteText(file, "0123456789");
  std::filesystem::create_symlink(file, folder.path() / "link");

  // The two ways of reading differ past the limit: a head is cut to it, while a whole read that
  // does not fit gives no bytes at all, never a part.
  const struct {
    bool head;
    std::size_t limit;
    std::string bytes;
  } cases[] = {
      {false, 10, "0123456789"},  // exactly the limit
      {false, 9, ""},             // one over: only the size
      {false, 0, ""},
      {true, 4, "0123"},
      {true, 10, "0123456789"},
      {true, 50, "0123456789"},
  };
  for (const auto& c : cases) {
    for (const char* name : {"ten", "link"}) {
      const std::filesystem::path path = folder.path() / name;
      const Result<FileContent> read =
          c.head ? ReadFileHead(path, c.limit) : ReadFileUpTo(path, c.limit);
      ASSERT_TRUE(read) << read.error().message;
      // The size is the file's, not the count of bytes read: with a limit of 4 it is still 10,
      // which is how a caller sees that there was more.
      EXPECT_EQ(read->size, 10u) << name << " " << c.limit;
      EXPECT_EQ(std::string(read->bytes.begin(), read->bytes.end()), c.bytes)
          << name << " " << c.limit;
    }
  }
  EXPECT_EQ(ReadFile(file).value().size(), 10u);

  // Into a buffer: a longer file reads nothing and gives its size; a shorter
  // one leaves the bytes past it as they were.
  for (const auto& [room, size, bytes] :
       {std::tuple<std::size_t, std::uint64_t, std::string>{10, 10, "0123456789"},
        {12, 10, "0123456789.."},
        {9, 10, "........."}}) {
    // The dots show which bytes were left alone. A room of 12 keeps its last two, and a room of 9
    // keeps all nine although the size returned is 10.
    std::string buffer(room, '.');
    const Result<std::uint64_t> read =
        ReadFileInto(file, std::span(reinterpret_cast<std::uint8_t*>(buffer.data()), room));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, size) << room;
    EXPECT_EQ(buffer, bytes) << room;
  }
}

TEST(FollowLinks, GivesTheFinalTargetOfAChainOfLinks) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  WriteText(dir / "b" / "file", "x");
  std::filesystem::create_symlink("../b/middle", dir / "a" / "first");  // relative to a/
  std::filesystem::create_symlink(dir / "b" / "file", dir / "b" / "middle");
  std::filesystem::create_symlink("not-yet", dir / "dangling");
  std::filesystem::create_symlink("loop-2", dir / "loop-1");
  std::filesystem::create_symlink("loop-1", dir / "loop-2");

  // Two links are followed: a/first leads to b/middle, and that one to b/file.
  EXPECT_EQ(FollowLinks(dir / "a" / "first").value(), dir / "b" / "file");
  // A link to nothing gives the name it points at, so a write through it can create that file and
  // keep the link.
  EXPECT_EQ(FollowLinks(dir / "dangling").value(), dir / "not-yet");
  EXPECT_EQ(FollowLinks(dir / "b" / "file").value(), dir / "b" / "file");
  EXPECT_EQ(FollowLinks(dir / "new").value(), dir / "new");
  // The two links name each other, so following them must end in an error and not go on for ever.
  const Result<std::filesystem::path> loop = FollowLinks(dir / "loop-1");
  ASSERT_FALSE(loop);
  EXPECT_THAT(loop.error().message, HasSubstr("Too many levels of symbolic links"));
}

TEST(SameFile, KnowsAFileByAnyNameButNotByItsContent) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  const std::filesystem::path file = dir / "file";
  WriteText(file, "same");
  WriteText(dir / "copy", "same");
  std::filesystem::create_hard_link(file, dir / "hard");
  std::filesystem::create_symlink("file", dir / "soft");

  EXPECT_TRUE(SameFile(file, dir / "hard"));
  EXPECT_TRUE(SameFile(file, dir / "soft"));
  EXPECT_TRUE(SameFile(file, dir / "." / "file"));
  EXPECT_TRUE(SameFile(dir / "new", dir / "new"));  // the same text, before it exists
  // Equal content does not make two names one file.
  EXPECT_FALSE(SameFile(file, dir / "copy"));
  // One name exists and the other does not, so they cannot be the same file.
  EXPECT_FALSE(SameFile(file, dir / "new"));
}

TEST(WriteFileAtomic, TakesTheLongestNameTheFolderAllows) {
  testing::TempFolder folder;
  const std::string e = "\xC3\xA9";  // é
  // Two bytes are added at a time, so this name ends at 254 bytes: 256 would pass the limit of
  // 255.
  std::string accented;
  while (accented.size() + e.size() <= 255) accented += e;
  // The output exists beforehand, so each write has to replace a file whose name leaves no space
  // for a longer temporary one beside it.
  for (const std::string& name : {std::string(255, 'a'), accented}) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path) << "old";
    ASSERT_TRUE(WriteFileAtomic(path, std::vector<std::uint8_t>{'n', 'e', 'w'})) << name.size();
    EXPECT_EQ(ReadFile(path).value(), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  }
  // One output for each of the two names.
  EXPECT_EQ(folder.Files().size(), 2u);  // no temporary file left
}

// A save is interrupted while its temporary file is written: the file goes,
// the old output stays whole, and the process ends by the signal it got. A
// signal the process was started with ignored (nohup) is still ignored.
TEST(RemoveTemporaryFilesOnInterrupt, AnInterruptedSaveLeavesOnlyTheOldFile) {
  // The last case repeats SIGHUP as ignored: there the save must finish instead of stopping.
  const struct {
    int signal;
    bool ignored;
  } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::strsignal(c.signal) + std::string(c.ignored ? ", ignored" : ""));
    testing::TempFolder folder;
    const std::filesystem::path output = folder / "out.rom";
    WriteText(output, "old");
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs on into the parent's checks nor destroys
    // its copy of the folder object, which it shares with the parent.
    if (child == 0) {
      // Set before the handlers are installed, as a process started under nohup would find it.
      if (c.ignored) std::signal(c.signal, SIG_IGN);
      ::setenv("RINKEDIT_TEST_FLUSH_DELAY_MS", c.ignored ? "500" : "30000", 1);
      // The delay set above holds the save open: 30 seconds leave ample time for the signal, while
      // the ignored case needs only half a second because its save has to run to its end.
      RemoveTemporaryFilesOnInterrupt();
      ::_exit(WriteFileAtomic(output, std::vector<std::uint8_t>(1 << 20, 'n')) ? 0 : 1);
    }
    // The signal comes once the temporary file is there.
    for (int wait = 0; wait < 1000 && folder.Files().size() < 2; ++wait) {
      // Up to 1000 waits of 10 ms, about ten seconds, before the check below reports that no
      // second file appeared.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(folder.Files().size(), 2u);
    ::kill(child, c.signal);
    int status = 0;
    // The folder is looked at only after the child has ended, when its cleaning up or its rename
    // is done.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.rom"});
    if (c.ignored) {
      // The child exits with 0 only when its write succeeded, and the file then has the full
      // 1048576 bytes.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      EXPECT_EQ(std::filesystem::file_size(output), 1u << 20);
    } else {
      // Death by the signal itself is required: a handler that cleaned up and then called exit
      // would fail here.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
      EXPECT_EQ(ReadFile(output).value(), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
  }
}

}  // namespace
}  // namespace rinkedit
