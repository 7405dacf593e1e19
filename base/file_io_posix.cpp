// The file layer's system calls on POSIX systems (Linux, the BSDs, macOS).
//
// Assumptions, each with what failing it would lead to:
//  - stat() before open() tells a regular file from a FIFO or device; should
//    the path be swapped between the two, O_NONBLOCK keeps the open from
//    waiting for a FIFO's writer and fstat() on the open descriptor refuses it.
//  - rename() within one folder replaces the target atomically; on a file
//    system where it does not, a crash could leave the old or the new file,
//    never a mix.
//  - The descriptors of this process are the entries of /proc/self/fd (Linux)
//    or /dev/fd (the BSDs, macOS); a path leads to one when its folder is that
//    folder and its name a number. Where neither exists, /dev/stdout is
//    followed as a link like any other.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "base/file_io.h"
#include "base/file_system.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace file_system {

std::string Reason(ErrorCode code) {
  return std::strerror(static_cast<int>(code));
}

Error Failure(std::string_view what, const std::filesystem::path& path, ErrorCode code) {
  return Error{"cannot " + std::string(what) + " " + path.string() + ": " + Reason(code)};
}

}  // namespace file_system

namespace {

using file_system::ErrorCode;
using file_system::Failure;
using file_system::FileNode;

constexpr int kMaxLinks = 40;  // as the kernel's own limit for one path

ErrorCode LastError() {
  return static_cast<ErrorCode>(errno);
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

FileNode NodeOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          S_ISCHR(info.st_mode)};
}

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

// The folders whose entries are this process's descriptors, as far as the
// system has them.
bool IsDescriptorFolder(const std::filesystem::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  for (const char* known : {"/proc/self/fd", "/proc/thread-self/fd", "/dev/fd"}) {
    struct stat other {};
    if (::stat(known, &other) == 0 && other.st_dev == info.st_dev && other.st_ino == info.st_ino) {
      return true;
    }
  }
  return false;
}

// The descriptor `path` names as an entry of a descriptor folder, if it does.
std::optional<int> DescriptorNamedBy(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (name.empty() || name.size() > 9 ||
      !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  if (!IsDescriptorFolder(path.has_parent_path() ? path.parent_path() : ".")) return std::nullopt;
  return std::stoi(name);
}

// Follows the links of `path`; when `stop_at_descriptors`, stops at a path
// that names a descriptor of this process.
Result<file_system::Located> Follow(const std::filesystem::path& path, bool stop_at_descriptors) {
  std::filesystem::path current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    if (stop_at_descriptors) {
      if (const std::optional<int> descriptor = DescriptorNamedBy(current)) {
        return file_system::Located{current, descriptor};
      }
    }
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      // A new file.
      if (errno == ENOENT || errno == ENOTDIR) return file_system::Located{current, {}};
      return Failure("look at", current, LastError());
    }
    if (!S_ISLNK(info.st_mode)) return file_system::Located{current, {}};
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return Error{"cannot read the link " + current.string() + ": " + ec.message()};
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return Failure("follow the links of", path, ELOOP);
}

// The longest name a file in `folder` may have.
std::size_t LongestName(const std::filesystem::path& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// Gives the temporary file `fd` the owner, group and mode that `existing` has
// (or, for a new file, the mode a new file gets). The owner and group stay
// where the system lets this user keep them; where it does not, the set-user-
// and set-group-ID bits are dropped, as cp does, rather than passed to a file
// of another owner.
bool TakeOwnerAndMode(int fd, const std::filesystem::path& existing) {
  struct stat info {};
  if (::stat(existing.c_str(), &info) != 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
  }
  mode_t mode = info.st_mode & 07777;
  const bool owner_kept = info.st_uid == ::geteuid() || ::fchown(fd, info.st_uid, info.st_gid) == 0;
  struct stat made {};
  const bool group_kept = (::fstat(fd, &made) == 0 && made.st_gid == info.st_gid) ||
                          ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0;
  if (!owner_kept) mode &= ~S_ISUID;
  if (!group_kept) mode &= ~S_ISGID;
  return ::fchmod(fd, mode) == 0;
}

}  // namespace

namespace file_system {

OpenFile::~OpenFile() {
  if (owned_) ::close(native_);
}

Result<OpenFile> OpenRegular(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Failure("open", path, LastError());
  if (!S_ISREG(info.st_mode)) return NotAFile(path, info.st_mode);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Failure("open", path, LastError());
  OpenFile opened(fd, 0, true);  // closed on a refusal
  if (::fstat(fd, &info) != 0) return Failure("read", path, LastError());
  if (!S_ISREG(info.st_mode)) return NotAFile(path, info.st_mode);
  const std::uint64_t size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  return OpenFile(opened.release(), size, true);
}

OpenFile StandardInput() {
  return OpenFile(STDIN_FILENO, 0, false);
}

Filled Fill(const OpenFile& file, std::span<std::uint8_t> into) {
  Filled filled;
  while (filled.bytes < into.size()) {
    const ssize_t n = ::read(file.native(), into.data() + filled.bytes, into.size() - filled.bytes);
    if (n < 0) {
      if (ShouldRetry(file.native(), POLLIN)) continue;
      filled.error = LastError();
      break;
    }
    if (n == 0) break;
    filled.bytes += static_cast<std::size_t>(n);
  }
  return filled;
}

std::optional<FileNode> NodeOfPath(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return NodeOf(info);
}

std::optional<FileNode> NodeOfStream(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return std::nullopt;
  return NodeOf(info);
}

Result<Located> LocateOutput(const std::filesystem::path& path) {
  return Follow(path, true);
}

bool IsTerminal(int descriptor) {
  return ::isatty(descriptor) == 1;
}

Status MayReplace(const std::filesystem::path& path, std::string_view shown) {
  // The effective IDs decide, as for the open that cp would make.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) {
    return Status::Ok();
  }
  return Error{"cannot write " + std::string(shown) + ": " + Reason(LastError())};
}

Status WriteStream(int descriptor, std::span<const std::uint8_t> bytes, std::string_view shown) {
  if (!WriteAll(descriptor, bytes)) {
    return Error{"cannot write " + std::string(shown) + ": " + Reason(LastError())};
  }
  return Status::Ok();
}

Result<std::filesystem::path> MakeTemporaryFolder(const std::filesystem::path& folder,
                                                  std::string_view stem) {
  std::string name(1, '.');  // appended, not "." + ...: GCC 12 warns of that falsely
  name += stem;
  name += ".XXXXXX";
  std::string pattern = (folder / name).string();
  if (::mkdtemp(pattern.data()) == nullptr) return Failure("write into", folder, LastError());
  return std::filesystem::path(pattern);
}

ErrorCode RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : LastError();
}

void SyncFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace file_system

Result<FileKind> KindOfFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileKind::kMissing;
    return Failure("look at", path, LastError());
  }
  return KindOfMode(info.st_mode);
}

Result<FileKind> KindOfEntry(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileKind::kMissing;
    return Failure("look at", path, LastError());
  }
  if (S_ISLNK(info.st_mode)) return FileKind::kLink;
  return KindOfMode(info.st_mode);
}

Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string pattern = (folder / file_system::TemporaryName(path.filename().string(), ".XXXXXX",
                                                             LongestName(folder)))
                            .string();
  std::filesystem::path temporary;
  int fd;
  std::optional<RegisteredTemporaryFile> registered;
  {
    const InterruptionsHeld held;  // the file never exists unregistered
    fd = ::mkstemp(pattern.data());
    if (fd < 0) return Failure("write", path, LastError());
    temporary = pattern;
    registered.emplace(temporary);
  }

  const auto fail = [&](ErrorCode error) {
    if (fd >= 0) ::close(fd);
    const InterruptionsHeld held;
    ::unlink(temporary.c_str());
    registered.reset();
    return Status(Failure("write", path, error));
  };
  // mkstemp makes the file 0600 and ours: give it what the file it replaces has.
  if (!TakeOwnerAndMode(fd, path)) return fail(LastError());
  if (!WriteAll(fd, bytes)) return fail(LastError());
  file_system::PauseBeforeFlushForTests();
  if (::fsync(fd) != 0) return fail(LastError());
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(LastError());
  {
    const InterruptionsHeld held;
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(LastError());
    registered.reset();
  }
  file_system::SyncFolder(folder);  // the rename itself made durable
  return Status::Ok();
}

Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  Result<file_system::Located> located = Follow(path, false);
  if (!located) return located.error();
  return std::move(located->file);
}

}  // namespace rinkedit
