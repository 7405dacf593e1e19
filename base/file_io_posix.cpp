// The file layer on POSIX systems (Linux, the BSDs, macOS).
//
// Assumptions, each with what failing it would lead to:
//  - stat() before open() tells a regular file from a FIFO or device; should
//    the path be swapped between the two, O_NONBLOCK keeps the open from
//    waiting for a FIFO's writer and fstat() on the open descriptor refuses it.
//  - rename() within one folder replaces the target atomically; on a file
//    system where it does not, a crash could leave the old or the new file,
//    never a mix.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "base/file_io.h"

namespace rinkedit {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit for one path

Error IoError(const char* what, const std::filesystem::path& path, int error_number) {
  return Error{std::string("cannot ") + what + " " + path.string() + ": " +
               std::strerror(error_number)};
}

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::kDevice;
  if (S_ISFIFO(mode)) return FileKind::kFifo;
  if (S_ISSOCK(mode)) return FileKind::kSocket;
  return FileKind::kOther;
}

Error NotAFile(const std::filesystem::path& path, mode_t mode) {
  return Error{"cannot open " + path.string() + ": it is " +
               std::string(DescribeFileKind(KindOfMode(mode))) + ", not a file"};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// After a read or write of `fd` failed: whether to try again. An interruption
// is tried again at once; a descriptor that whoever handed it over set
// non-blocking (standard input or output) once it is ready.
bool ShouldRetry(int fd, short events) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd entry{fd, events, 0};
  ::poll(&entry, 1, -1);
  return true;
}

// Writes everything, retrying short writes and interruptions.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (ShouldRetry(fd, POLLOUT)) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

struct Filled {
  std::size_t bytes = 0;  // how many bytes were read
  int error = 0;          // the errno of a failed read, or 0
};

// Reads into `into` until it is full or the input ends.
Filled Fill(int fd, std::span<std::uint8_t> into) {
  Filled filled;
  while (filled.bytes < into.size()) {
    const ssize_t n = ::read(fd, into.data() + filled.bytes, into.size() - filled.bytes);
    if (n < 0) {
      if (ShouldRetry(fd, POLLIN)) continue;
      filled.error = errno;
      break;
    }
    if (n == 0) break;
    filled.bytes += static_cast<std::size_t>(n);
  }
  return filled;
}

// Reads until the end or until `bound` bytes. One allocation of `expected`
// bytes, then reads straight into it; only a file longer than expected is
// read on through a small buffer, so a file of the expected size is never
// copied into a grown one. Answers the errno of a failed read.
std::variant<std::vector<std::uint8_t>, int> ReadUpTo(int fd, std::size_t bound,
                                                      std::size_t expected) {
  std::vector<std::uint8_t> bytes(std::min(expected, bound));
  const Filled filled = Fill(fd, bytes);
  if (filled.error != 0) return filled.error;
  if (filled.bytes < bytes.size()) {  // the end came first
    bytes.resize(filled.bytes);
    return bytes;
  }
  std::uint8_t more[1 << 16];
  while (bytes.size() < bound) {
    const std::size_t room = std::min(sizeof more, bound - bytes.size());
    const Filled extra = Fill(fd, std::span(more, room));
    if (extra.error != 0) return extra.error;
    bytes.insert(bytes.end(), more, more + extra.bytes);
    if (extra.bytes < room) break;  // the end
  }
  return bytes;
}

std::size_t OnePast(std::size_t limit) {
  return limit < SIZE_MAX ? limit + 1 : limit;
}

enum class Want { kWhole, kHead };

struct OpenFile {
  Descriptor fd;
  std::uint64_t size = 0;  // as fstat() saw it when opened
};

// Opens a regular file for reading; anything else is refused unopened.
Result<OpenFile> OpenRegular(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return IoError("open", path, errno);
  if (!S_ISREG(info.st_mode)) return NotAFile(path, info.st_mode);
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return IoError("open", path, errno);
  if (::fstat(fd.get(), &info) != 0) return IoError("read", path, errno);
  if (!S_ISREG(info.st_mode)) return NotAFile(path, info.st_mode);
  return OpenFile{std::move(fd), info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0};
}

Result<FileContent> ReadRegular(const std::filesystem::path& path, std::size_t limit, Want want) {
  Result<OpenFile> file = OpenRegular(path);
  if (!file) return file.error();
  const std::uint64_t size = file->size;
  if (want == Want::kWhole && size > limit) return FileContent{size, {}};
  // A whole read goes one byte past the limit, to see a file that grew meanwhile.
  const std::size_t bound = want == Want::kHead ? limit : OnePast(limit);
  const std::size_t expected = size < bound ? static_cast<std::size_t>(size) : bound;
  auto read = ReadUpTo(file->fd.get(), bound, expected);
  if (const int* error_number = std::get_if<int>(&read)) {
    return IoError("read", path, *error_number);
  }
  auto& bytes = std::get<std::vector<std::uint8_t>>(read);
  if (want == Want::kHead)
    return FileContent{std::max<std::uint64_t>(size, bytes.size()), std::move(bytes)};
  if (bytes.size() > limit) return FileContent{bytes.size(), {}};
  return FileContent{bytes.size(), std::move(bytes)};
}

}  // namespace

Result<FileKind> KindOfFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileKind::kMissing;
    return IoError("look at", path, errno);
  }
  return KindOfMode(info.st_mode);
}

Result<FileContent> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kWhole);
}

Result<FileContent> ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kHead);
}

Result<std::uint64_t> ReadFileInto(const std::filesystem::path& path,
                                   std::span<std::uint8_t> buffer) {
  Result<OpenFile> file = OpenRegular(path);
  if (!file) return file.error();
  if (file->size > buffer.size()) return file->size;
  const Filled filled = Fill(file->fd.get(), buffer);
  if (filled.error != 0) return IoError("read", path, filled.error);
  if (filled.bytes < buffer.size()) return std::uint64_t{filled.bytes};
  std::uint8_t probe = 0;  // one byte past the buffer: a file that grew meanwhile
  const Filled past = Fill(file->fd.get(), std::span(&probe, 1));
  if (past.error != 0) return IoError("read", path, past.error);
  return std::uint64_t{filled.bytes} + past.bytes;
}

Result<FileContent> ReadStandardInput(std::size_t limit) {
  auto read = ReadUpTo(STDIN_FILENO, OnePast(limit), 0);
  if (const int* error_number = std::get_if<int>(&read)) {
    return Error{std::string("cannot read standard input: ") + std::strerror(*error_number)};
  }
  auto& bytes = std::get<std::vector<std::uint8_t>>(read);
  if (bytes.size() > limit) return FileContent{bytes.size(), {}};
  return FileContent{bytes.size(), std::move(bytes)};
}

Status WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  if (!WriteAll(STDOUT_FILENO, bytes)) {
    return Error{std::string("cannot write standard output: ") + std::strerror(errno)};
  }
  return Status::Ok();
}

Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".XXXXXX");
  std::string pattern = (folder / name).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return IoError("write", path, errno);
  const std::filesystem::path temporary = pattern;

  const auto fail = [&](int error_number) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Status(IoError("write", path, error_number));
  };
  // mkstemp makes the file 0600: give it the mode the target has, or a new file would get.
  struct stat existing {};
  mode_t mode;
  if (::stat(path.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) return fail(errno);
  if (!WriteAll(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error_number = errno;
    ::unlink(temporary.c_str());
    return IoError("write", path, error_number);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error_number = errno;
    ::unlink(temporary.c_str());
    return IoError("write", path, error_number);
  }
  // Make the rename itself durable; a folder that cannot be synced is no failure.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Status::Ok();
}

Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return current;  // a new file
      return IoError("look at", current, errno);
    }
    if (!S_ISLNK(info.st_mode)) return current;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return Error{"cannot read the link " + current.string() + ": " + ec.message()};
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return IoError("follow the links of", path, ELOOP);
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace rinkedit
