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
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "base/file_io.h"
#include "base/file_system.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace file_system {

// The system's reason for `code`, in UTF-8, without the trailing line end.
std::string Reason(ErrorCode code) {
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

Error Failure(std::string_view what, const std::filesystem::path& path, ErrorCode code) {
  return Error{"cannot " + std::string(what) + " " + PathToUtf8(path) + ": " + Reason(code)};
}

}  // namespace file_system

namespace {

using file_system::ErrorCode;
using file_system::Failure;
using file_system::FileNode;

constexpr int kMaxLinks = 40;
constexpr std::size_t kLongestName = 255;  // UTF-16 units, on NTFS, FAT and exFAT alike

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

std::optional<FileNode> NodeOfHandle(HANDLE handle) {
  if (::GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return std::nullopt;
  return FileNode{info.dwVolumeSerialNumber,
                  (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow, false};
}

// Standard output and error for descriptors 1 and 2; nothing else is a stream here.
HANDLE StreamHandle(int descriptor) {
  switch (descriptor) {
    case 0:
      return ::GetStdHandle(STD_INPUT_HANDLE);
    case 1:
      return ::GetStdHandle(STD_OUTPUT_HANDLE);
    case 2:
      return ::GetStdHandle(STD_ERROR_HANDLE);
    default:
      return INVALID_HANDLE_VALUE;
  }
}

bool WriteAll(HANDLE handle, std::span<const std::uint8_t> bytes) {
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
    ::SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  while (!bytes.empty()) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    DWORD n = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &n, nullptr)) return false;
    bytes = bytes.subspan(n);
  }
  return true;
}

// A name for the temporary file beside `path` that no other writer picks,
// short enough for the folder.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static thread_local std::mt19937_64 random(std::random_device{}() ^
                                             static_cast<std::uint64_t>(::GetTickCount64()));
  wchar_t suffix[24];
  std::swprintf(suffix, 24, L".%08llx.tmp", static_cast<unsigned long long>(random() & 0xFFFFFFFF));
  const std::filesystem::path name =
      file_system::TemporaryName(path.filename().native(), suffix, kLongestName);
  return path.has_parent_path() ? path.parent_path() / name : name;
}

}  // namespace

namespace file_system {

OpenFile::~OpenFile() {
  if (owned_) ::CloseHandle(native_);
}

Result<OpenFile> OpenRegular(const std::filesystem::path& path) {
  Handle file(OpenExisting(path, GENERIC_READ));
  if (!file.valid()) return Failure("open", path, ::GetLastError());
  if (const FileKind kind = KindOfHandle(file.get()); kind != FileKind::kRegular) {
    return NotAFile(path, kind);
  }
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(file.get(), &length)) return Failure("read", path, ::GetLastError());
  const std::uint64_t size = length.QuadPart > 0 ? static_cast<std::uint64_t>(length.QuadPart) : 0;
  return OpenFile(file.release(), size, true);
}

OpenFile StandardInput() {
  return OpenFile(::GetStdHandle(STD_INPUT_HANDLE), 0, false);
}

// Reads until full or the end (also of a pipe whose writer is done).
Filled Fill(const OpenFile& file, std::span<std::uint8_t> into) {
  Filled filled;
  while (filled.bytes < into.size()) {
    const DWORD room =
        static_cast<DWORD>(std::min<std::size_t>(into.size() - filled.bytes, std::size_t{1} << 30));
    DWORD n = 0;
    if (!::ReadFile(file.native(), into.data() + filled.bytes, room, &n, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) filled.error = error;
      break;
    }
    if (n == 0) break;
    filled.bytes += n;
  }
  return filled;
}

std::optional<FileNode> NodeOfPath(const std::filesystem::path& path) {
  Handle file(OpenExisting(path, 0));
  if (!file.valid()) return std::nullopt;
  return NodeOfHandle(file.get());
}

std::optional<FileNode> NodeOfStream(int descriptor) {
  const HANDLE handle = StreamHandle(descriptor);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return std::nullopt;
  return NodeOfHandle(handle);
}

// Windows has no paths that name a descriptor (CONOUT$ is a device, refused as
// one): an output path is a file, through its links.
Result<Located> LocateOutput(const std::filesystem::path& path) {
  Result<std::filesystem::path> target = FollowLinks(path);
  if (!target) return target.error();
  return Located{std::move(*target), std::nullopt};
}

bool IsTerminal(int descriptor) {
  DWORD mode = 0;
  return ::GetConsoleMode(StreamHandle(descriptor), &mode) != 0;
}

Status MayReplace(const std::filesystem::path& path, std::string_view shown) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
    return Status::Ok();
  }
  return Error{"cannot write " + std::string(shown) + ": it is marked read-only"};
}

Status WriteStream(int descriptor, std::span<const std::uint8_t> bytes, std::string_view shown) {
  if (!WriteAll(StreamHandle(descriptor), bytes)) {
    return Error{"cannot write " + std::string(shown) + ": " + Reason(::GetLastError())};
  }
  return Status::Ok();
}

Result<std::filesystem::path> MakeTemporaryFolder(const std::filesystem::path& folder,
                                                  std::string_view stem) {
  static thread_local std::mt19937_64 random(std::random_device{}() ^
                                             static_cast<std::uint64_t>(::GetTickCount64()));
  for (int attempt = 0; attempt < 16; ++attempt) {
    wchar_t suffix[24];
    std::swprintf(suffix, 24, L".%08llx", static_cast<unsigned long long>(random() & 0xFFFFFFFF));
    const std::filesystem::path made = folder / (L"." + PathFromUtf8(stem).native() + suffix);
    if (::CreateDirectoryW(made.c_str(), nullptr)) return made;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return Failure("write into", folder, ::GetLastError());
}

// MOVEFILE_WRITE_THROUGH has made each rename durable already.
void SyncFolder(const std::filesystem::path&) {}

ErrorCode RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return ::GetLastError();
}

}  // namespace file_system

Result<FileKind> KindOfFile(const std::filesystem::path& path) {
  Handle file(OpenExisting(path, 0));
  if (!file.valid()) {
    const DWORD code = ::GetLastError();
    if (IsMissing(code)) return FileKind::kMissing;
    return Failure("look at", path, code);
  }
  return KindOfHandle(file.get());
}

Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary;
  HANDLE created = INVALID_HANDLE_VALUE;
  std::optional<RegisteredTemporaryFile> registered;
  for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = TemporaryBeside(path);
    registered.emplace(temporary);
    // Shared for deletion, so that the interruption handler may remove it while open.
    created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
      const DWORD code = ::GetLastError();
      registered.reset();
      if (code != ERROR_FILE_EXISTS) return Failure("write", path, code);
    }
  }
  if (created == INVALID_HANDLE_VALUE) return Failure("write", path, ERROR_FILE_EXISTS);
  Handle file(created);

  const auto fail = [&](DWORD code) {
    ::CloseHandle(file.release());
    ::DeleteFileW(temporary.c_str());
    return Status(Failure("write", path, code));
  };
  if (!WriteAll(file.get(), bytes)) return fail(::GetLastError());
  file_system::PauseBeforeFlushForTests();
  if (!::FlushFileBuffers(file.get())) return fail(::GetLastError());
  ::CloseHandle(file.release());
  if (!::MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = ::GetLastError();
    ::DeleteFileW(temporary.c_str());
    return Failure("write", path, code);
  }
  return Status::Ok();
}

Result<FileKind> KindOfEntry(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = ::GetLastError();
    if (IsMissing(code)) return FileKind::kMissing;
    return Failure("look at", path, code);
  }
  // A symbolic link or a junction: either leads elsewhere, so both are links here.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return FileKind::kLink;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileKind::kFolder;
  return KindOfFile(path);
}

Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    const DWORD attributes = ::GetFileAttributesW(current.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD code = ::GetLastError();
      if (IsMissing(code)) return current;  // a new file
      return Failure("look at", current, code);
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return current;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return current;  // a reparse point that is no link (a mount point): the file itself
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return Failure("follow the links of", path, ERROR_CANT_RESOLVE_FILENAME);
}

}  // namespace rinkedit
