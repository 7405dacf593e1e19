#include "rom/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace rinkedit {
namespace {

Error IoError(const char* what, const std::filesystem::path& path, int error_number) {
  return Error{std::string("cannot ") + what + " " + path.string() + ": " +
               std::strerror(error_number)};
}

// Writes everything, retrying short writes and interruptions.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path& path,
                                                 std::size_t limit) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Error{path.string() + " is a folder"};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return IoError("open", path, errno);
  // One allocation of the file's size, then reads straight into it; a file
  // that grows or shrinks meanwhile is read as far as it goes.
  struct stat info {};
  std::size_t expected = 0;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    expected = std::min(static_cast<std::size_t>(info.st_size), limit);
  }
  std::vector<std::uint8_t> bytes(expected);
  std::size_t got = 0;
  // Fill the buffer, then read on through a small one until the end, so that a
  // file of the expected size is never copied into a grown buffer.
  std::uint8_t more[1 << 16];
  while (got < limit) {
    std::uint8_t* into = got < bytes.size() ? bytes.data() + got : more;
    const std::size_t room =
        got < bytes.size() ? bytes.size() - got : std::min(sizeof more, limit - got);
    const ssize_t n = ::read(fd, into, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      return IoError("read", path, error_number);
    }
    if (n == 0) break;
    if (into == more) bytes.insert(bytes.end(), more, more + n);
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  return ReadFilePrefix(path, static_cast<std::size_t>(-1));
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
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Status::Ok();
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  std::error_code ec;
  const bool same = std::filesystem::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace rinkedit
