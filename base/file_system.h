// The system calls the file layer is built on, for base/ only: one
// implementation per system (file_io_posix.cpp, file_io_windows.cpp). What is
// the same on every system (bounded reads, the probe past a buffer, the limit
// of standard input, the output rules) is written once, in file_io.cpp and
// output_file.cpp, over these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/file_io.h"
#include "base/result.h"

namespace rinkedit::file_system {

// The system's code for a failure: errno on POSIX, GetLastError() on Windows.
using ErrorCode = std::uint32_t;

// The system's words for `code`, e.g. "No such file or directory".
std::string Reason(ErrorCode code);

// "cannot <what> <path>: <reason>".
Error Failure(std::string_view what, const std::filesystem::path& path, ErrorCode code);

#ifdef _WIN32
using NativeFile = void*;  // a HANDLE
#else
using NativeFile = int;  // a descriptor
#endif

// A file opened for reading, closed with the object unless it is borrowed
// (standard input).
class OpenFile {
 public:
  OpenFile(NativeFile native, std::uint64_t size, bool owned)
      : native_(native), size_(size), owned_(owned) {}
  OpenFile(OpenFile&& other) noexcept
      : native_(other.native_), size_(other.size_), owned_(std::exchange(other.owned_, false)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile& operator=(OpenFile&&) = delete;
  ~OpenFile();

  NativeFile native() const { return native_; }
  // Hands the file over to the caller, who closes it.
  NativeFile release() {
    owned_ = false;
    return native_;
  }
  std::uint64_t size() const { return size_; }  // as the system gave it when opened; 0 for a stream

 private:
  NativeFile native_;
  std::uint64_t size_;
  bool owned_;
};

// Opens a regular file for reading; anything else is refused unopened, with
// its kind named ("cannot open /x/p: it is a FIFO, not a file").
Result<OpenFile> OpenRegular(const std::filesystem::path& path);

// Standard input, borrowed.
OpenFile StandardInput();

struct Filled {
  std::size_t bytes = 0;  // how many bytes were read
  ErrorCode error = 0;    // the code of a failed read, or 0
};

// Reads into `into` until it is full or the input ends.
Filled Fill(const OpenFile& file, std::span<std::uint8_t> into);

// Which file an existing path or an open descriptor is, whatever names it.
struct FileNode {
  std::uint64_t device = 0;
  std::uint64_t index = 0;
  bool character_device = false;  // a terminal, /dev/null: reading and writing it loses nothing
  friend bool operator==(const FileNode& a, const FileNode& b) {
    return a.device == b.device && a.index == b.index;
  }
};

// Through symbolic links; nothing for a path that names no file.
std::optional<FileNode> NodeOfPath(const std::filesystem::path& path);
// Nothing for a descriptor that is not open or has no identity (a Windows console).
std::optional<FileNode> NodeOfStream(int descriptor);

// Where an output path leads: the final target of its symbolic links, or a
// descriptor of this process that the path or one of its links names
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N), which is written as a stream.
struct Located {
  std::filesystem::path file;
  std::optional<int> stream;
};
Result<Located> LocateOutput(const std::filesystem::path& path);

// True when the descriptor is a terminal (a console on Windows).
bool IsTerminal(int descriptor);

// Whether the user may replace the existing file at `path` (as cp asks): an
// Error "cannot write <shown>: <why not>". A path with no file is no refusal.
Status MayReplace(const std::filesystem::path& path, std::string_view shown);

// Writes everything to a descriptor of this process (on Windows 1 and 2 are
// standard output and error), where it stands and as it appends. Error: "cannot
// write <shown>: <reason>".
Status WriteStream(int descriptor, std::span<const std::uint8_t> bytes, std::string_view shown);

// Makes a new folder inside `folder`, named "." + `stem` + a suffix no other
// writer picks, for the files a folder output writes first. Error: "cannot
// write into <folder>: <reason>".
Result<std::filesystem::path> MakeTemporaryFolder(const std::filesystem::path& folder,
                                                  std::string_view stem);

// Renames `from` to `to` in one step, replacing a file (never a folder) that
// is at `to`; a symbolic link at `to` is replaced, not followed. 0, or the
// system's code.
ErrorCode RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the renames into `folder` durable, where the system needs that asked
// for (POSIX); a folder that cannot be synced is no failure.
void SyncFolder(const std::filesystem::path& folder);

// Called by WriteFileAtomic before the temporary file is flushed: for the
// tests of an interrupted save, RINKEDIT_TEST_FLUSH_DELAY_MS makes it wait.
void PauseBeforeFlushForTests();

// The name of the temporary file beside `name`: "." + name + `suffix`, with
// the name cut (at a character's start) so that the whole stays within
// `max_length` units. Names are narrow (UTF-8 or bytes) or wide (UTF-16).
std::string TemporaryName(std::string_view name, std::string_view suffix, std::size_t max_length);
std::wstring TemporaryName(std::wstring_view name, std::wstring_view suffix,
                           std::size_t max_length);

}  // namespace rinkedit::file_system
