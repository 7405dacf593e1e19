// The file layer on Windows.
//
// Assumptions, each with what failing it would lead to:
//  - Paths are std::filesystem::path, UTF-16 underneath, and reach the system
//    through the wide (…W) calls, so names outside ASCII work; a narrow call
//    would mangle them into the ANSI code page.
//  - GetFileType on an open handle tells a file on disk from a console or
//    other character device (FILE_TYPE_CHAR) and from a pipe or socket
//    (FILE_TYPE_PIPE); nothing is read before that test, so a pipe never makes
//    a read wait.
//  - MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
//    replaces the target in one step once the temporary file is flushed; where
//    a file system cannot, a crash could leave the old or the new file, never
//    a mix.
//  - Two names are the same file when their volume serial numbers and file
//    indexes agree, whatever the text (case, short names, links).
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "base/file_io.h"

namespace rinkedit {
namespace {

constexpr int kMaxLinks = 40;

// The system's reason for `code`, in UTF-8, without the trailing line end.
std::string SystemReason(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason;
  if (length != 0 && text != nullptr) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                            nullptr, nullptr);
    reason.resize(static_cast<std::size_t>(std::max(bytes, 0)));
    ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), bytes, nullptr,
                          nullptr);
  }
  if (text != nullptr) ::LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  if (reason.empty()) reason = "system error " + std::to_string(code);
  return reason;
}

Error IoError(const char* what, const std::filesystem::path& path, DWORD code) {
  return Error{std::string("cannot ") + what + " " + PathToUtf8(path) + ": " + SystemReason(code)};
}

bool IsMissing(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
         code == ERROR_INVALID_NAME || code == ERROR_BAD_NETPATH;
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(other.release()) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// Opens `path` (through links) to look at it or read it; folders open too.
HANDLE OpenExisting(const std::filesystem::path& path, DWORD access) {
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileKind KindOfHandle(HANDLE handle) {
  switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK: {
      BY_HANDLE_FILE_INFORMATION info{};
      if (!::GetFileInformationByHandle(handle, &info)) return FileKind::kOther;
      return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::kFolder
                                                                     : FileKind::kRegular;
    }
    case FILE_TYPE_CHAR:
      return FileKind::kDevice;
    case FILE_TYPE_PIPE:
      return FileKind::kFifo;
    default:
      return FileKind::kOther;
  }
}

Error NotAFile(const std::filesystem::path& path, FileKind kind) {
  return Error{"cannot open " + PathToUtf8(path) + ": it is " +
               std::string(DescribeFileKind(kind)) + ", not a file"};
}

struct Filled {
  std::size_t bytes = 0;  // how many bytes were read
  DWORD error = 0;        // the system's code for a failed read, or 0
};

// Reads into `into` until it is full or the input ends (also a pipe whose
// writer is done).
Filled Fill(HANDLE handle, std::span<std::uint8_t> into) {
  Filled filled;
  while (filled.bytes < into.size()) {
    const DWORD room =
        static_cast<DWORD>(std::min<std::size_t>(into.size() - filled.bytes, std::size_t{1} << 30));
    DWORD n = 0;
    if (!::ReadFile(handle, into.data() + filled.bytes, room, &n, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) filled.error = error;
      break;
    }
    if (n == 0) break;
    filled.bytes += n;
  }
  return filled;
}

// Reads until the end or until `bound` bytes; one allocation of `expected`
// bytes, grown only for a file longer than that.
bool ReadUpTo(HANDLE handle, std::size_t bound, std::size_t expected,
              std::vector<std::uint8_t>& bytes, DWORD& error) {
  bytes.resize(std::min(expected, bound));
  std::size_t got = 0;
  while (true) {
    const Filled filled = Fill(handle, std::span(bytes).subspan(got));
    if (filled.error != 0) {
      error = filled.error;
      return false;
    }
    got += filled.bytes;
    if (got < bytes.size() || got == bound) break;  // the end, or as far as asked
    bytes.resize(std::min(bound, bytes.size() + (1u << 16)));
  }
  bytes.resize(got);
  return true;
}

std::size_t OnePast(std::size_t limit) {
  return limit < SIZE_MAX ? limit + 1 : limit;
}

enum class Want { kWhole, kHead };

struct OpenFile {
  Handle file;
  std::uint64_t size = 0;  // as the system gave it when opened
};

// Opens a regular file for reading; anything else is refused.
Result<OpenFile> OpenRegular(const std::filesystem::path& path) {
  Handle file(OpenExisting(path, GENERIC_READ));
  if (!file.valid()) return IoError("open", path, ::GetLastError());
  if (const FileKind kind = KindOfHandle(file.get()); kind != FileKind::kRegular) {
    return NotAFile(path, kind);
  }
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(file.get(), &length)) return IoError("read", path, ::GetLastError());
  return OpenFile{std::move(file),
                  length.QuadPart > 0 ? static_cast<std::uint64_t>(length.QuadPart) : 0};
}

Result<FileContent> ReadRegular(const std::filesystem::path& path, std::size_t limit, Want want) {
  Result<OpenFile> opened = OpenRegular(path);
  if (!opened) return opened.error();
  const HANDLE file = opened->file.get();
  const std::uint64_t size = opened->size;
  if (want == Want::kWhole && size > limit) return FileContent{size, {}};
  const std::size_t bound = want == Want::kHead ? limit : OnePast(limit);
  const std::size_t expected = size < bound ? static_cast<std::size_t>(size) : bound;
  std::vector<std::uint8_t> bytes;
  DWORD error = 0;
  if (!ReadUpTo(file, bound, expected, bytes, error)) return IoError("read", path, error);
  if (want == Want::kHead) {
    return FileContent{std::max<std::uint64_t>(size, bytes.size()), std::move(bytes)};
  }
  if (bytes.size() > limit) return FileContent{bytes.size(), {}};
  return FileContent{bytes.size(), std::move(bytes)};
}

bool WriteAll(HANDLE handle, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    DWORD n = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &n, nullptr)) return false;
    bytes = bytes.subspan(n);
  }
  return true;
}

// A name for the temporary file beside `path` that no other writer picks.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static thread_local std::mt19937_64 random(std::random_device{}() ^
                                             static_cast<std::uint64_t>(::GetTickCount64()));
  wchar_t suffix[24];
  std::swprintf(suffix, 24, L".%08llx.tmp", static_cast<unsigned long long>(random() & 0xFFFFFFFF));
  std::filesystem::path name = L"." + path.filename().native() + suffix;
  return path.has_parent_path() ? path.parent_path() / name : name;
}

}  // namespace

Result<FileKind> KindOfFile(const std::filesystem::path& path) {
  Handle file(OpenExisting(path, 0));
  if (!file.valid()) {
    const DWORD code = ::GetLastError();
    if (IsMissing(code)) return FileKind::kMissing;
    return IoError("look at", path, code);
  }
  return KindOfHandle(file.get());
}

Result<FileContent> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kWhole);
}

Result<FileContent> ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kHead);
}

Result<std::uint64_t> ReadFileInto(const std::filesystem::path& path,
                                   std::span<std::uint8_t> buffer) {
  Result<OpenFile> opened = OpenRegular(path);
  if (!opened) return opened.error();
  const HANDLE file = opened->file.get();
  const std::uint64_t size = opened->size;
  if (size > buffer.size()) return size;
  const Filled filled = Fill(file, buffer);
  if (filled.error != 0) return IoError("read", path, filled.error);
  if (filled.bytes < buffer.size()) return std::uint64_t{filled.bytes};
  std::uint8_t probe = 0;  // one byte past the buffer: a file that grew meanwhile
  const Filled past = Fill(file, std::span(&probe, 1));
  if (past.error != 0) return IoError("read", path, past.error);
  return std::uint64_t{filled.bytes} + past.bytes;
}

Result<FileContent> ReadStandardInput(std::size_t limit) {
  std::vector<std::uint8_t> bytes;
  DWORD error = 0;
  if (!ReadUpTo(::GetStdHandle(STD_INPUT_HANDLE), OnePast(limit), 0, bytes, error)) {
    return Error{"cannot read standard input: " + SystemReason(error)};
  }
  if (bytes.size() > limit) return FileContent{bytes.size(), {}};
  return FileContent{bytes.size(), std::move(bytes)};
}

Status WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  std::fflush(stdout);  // what the C library holds goes first
  if (!WriteAll(::GetStdHandle(STD_OUTPUT_HANDLE), bytes)) {
    return Error{"cannot write standard output: " + SystemReason(::GetLastError())};
  }
  return Status::Ok();
}

Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = TemporaryBeside(path);
    created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
      return IoError("write", path, ::GetLastError());
    }
  }
  if (created == INVALID_HANDLE_VALUE) return IoError("write", path, ERROR_FILE_EXISTS);
  Handle file(created);

  const auto fail = [&](DWORD code) {
    ::CloseHandle(file.release());
    ::DeleteFileW(temporary.c_str());
    return Status(IoError("write", path, code));
  };
  if (!WriteAll(file.get(), bytes)) return fail(::GetLastError());
  if (!::FlushFileBuffers(file.get())) return fail(::GetLastError());
  ::CloseHandle(file.release());
  if (!::MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = ::GetLastError();
    ::DeleteFileW(temporary.c_str());
    return IoError("write", path, code);
  }
  return Status::Ok();
}

Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    const DWORD attributes = ::GetFileAttributesW(current.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD code = ::GetLastError();
      if (IsMissing(code)) return current;  // a new file
      return IoError("look at", current, code);
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return current;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return current;  // a reparse point that is no link (a mount point): the file itself
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return IoError("follow the links of", path, ERROR_CANT_RESOLVE_FILENAME);
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  const auto identity = [](const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info) {
    Handle file(OpenExisting(path, 0));
    return file.valid() && ::GetFileInformationByHandle(file.get(), &info);
  };
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  if (!identity(a, first) || !identity(b, second)) return false;
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace rinkedit
