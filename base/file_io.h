// The file layer: every file the core and the command line read or write goes
// through here. This header, file_io.cpp and output_file.cpp are the same on
// every system; the system calls they stand on (base/file_system.h) live in
// one file per system (file_io_posix.cpp, file_io_windows.cpp).
//
// Reading: only regular files are read. A folder, device, FIFO or socket, also
// behind symbolic links, is refused at once with its kind named, and is never
// opened in a way that could wait for a writer. Every read is bounded by a
// limit the caller gives, so that a file of any length is refused without being
// read whole.
//
// Writing: all or nothing, through a temporary file in the target's folder that
// is renamed into place. Outputs chosen by a user go through output_file.h,
// which adds the rules about inputs, links, devices and standard streams.
//
// Failures come back with the path and the reason ("cannot write /x/out.rom:
// No space left on device", "cannot open /x/p: it is a FIFO, not a file").
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace rinkedit {

// Paths given as text (command-line arguments, picture paths in a values file)
// are UTF-8; these turn them into paths and back without passing through a
// narrow code page, so that names outside ASCII work on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);

// What a path names. kLink only from KindOfEntry, which does not follow links.
enum class FileKind { kMissing, kRegular, kFolder, kDevice, kFifo, kSocket, kLink, kOther };

// The kind as the messages name it: "a folder", "a device", "a FIFO", ...
std::string_view DescribeFileKind(FileKind kind);

// What `path` names, through symbolic links. Error: the path cannot be looked
// at (a folder on the way that may not be searched, a loop of links).
Result<FileKind> KindOfFile(const std::filesystem::path& path);

// What the entry `path` is itself: a symbolic link (on Windows any reparse
// point that is a link) is kLink, not what it leads to.
Result<FileKind> KindOfEntry(const std::filesystem::path& path);

struct FileContent {
  std::uint64_t size = 0;           // the file's length
  std::vector<std::uint8_t> bytes;  // what the function that gave it says
};

// The whole file when it holds at most `limit` bytes. A longer file gives its
// size (at least limit + 1) and no bytes; at most limit + 1 bytes of it are read.
Result<FileContent> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit);

// The first min(size, limit) bytes of the file, and its size.
Result<FileContent> ReadFileHead(const std::filesystem::path& path, std::size_t limit);

// Reads the whole file into `buffer` when it holds at most buffer.size() bytes,
// with no allocation, and answers its length; the bytes past it are left as
// they were. A longer file answers a length of at least buffer.size() + 1, and
// what the buffer then holds is unspecified.
Result<std::uint64_t> ReadFileInto(const std::filesystem::path& path,
                                   std::span<std::uint8_t> buffer);

// The whole file, however long.
Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);

// Standard input up to its end, as ReadFileUpTo: more than `limit` bytes give
// size limit + 1 and no bytes, and nothing more is read.
Result<FileContent> ReadStandardInput(std::size_t limit);

// Writes `bytes` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`. An existing file at `path` stays whole until
// the new one is complete; the new one keeps its permission bits and, where
// the system lets this user, its owner and group. On any failure, and on an
// interruption once base/temporary_files.h's handler is installed, no partial
// or temporary file is left. The temporary file's name is made to fit the
// folder's longest name, so any name `path` may have works. `path` itself is
// replaced: a symbolic link there becomes a regular file (output_file.h writes
// through links).
Status WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The path that `path` finally names: each symbolic link replaced by its target
// (a relative target taken from the link's folder), until a path that is no
// link or does not exist. A path that is no link comes back as it is. Error: a
// loop of links, or a link that cannot be read.
Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

// True when both paths name the same existing file, also through another text
// (a relative path, a symbolic or hard link), or are the same text.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace rinkedit
