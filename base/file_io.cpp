// The parts of the file layer that are the same on every system: bounded
// reads over the system's open and fill (base/file_system.h).
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "base/file_io.h"
#include "base/file_system.h"

namespace rinkedit {
namespace {

using file_system::Filled;
using file_system::OpenFile;

std::size_t OnePast(std::size_t limit) {
  return limit < SIZE_MAX ? limit + 1 : limit;
}

// Reads until the end or until `bound` bytes. One allocation of `expected`
// bytes, then reads straight into it; only an input longer than expected is
// read on through a small buffer, so a file of the expected size is never
// copied into a grown one.
Result<std::vector<std::uint8_t>, file_system::ErrorCode> ReadUpTo(const OpenFile& file,
                                                                   std::size_t bound,
                                                                   std::size_t expected) {
  std::vector<std::uint8_t> bytes(std::min(expected, bound));
  const Filled filled = Fill(file, bytes);
  if (filled.error != 0) return filled.error;
  if (filled.bytes < bytes.size()) {  // the end came first
    bytes.resize(filled.bytes);
    return bytes;
  }
  std::vector<std::uint8_t> more(std::size_t{1} << 16);
  while (bytes.size() < bound) {
    const std::size_t room = std::min(more.size(), bound - bytes.size());
    const Filled extra = Fill(file, std::span(more).first(room));
    if (extra.error != 0) return extra.error;
    bytes.insert(bytes.end(), more.begin(),
                 more.begin() + static_cast<std::ptrdiff_t>(extra.bytes));
    if (extra.bytes < room) break;  // the end
  }
  return bytes;
}

enum class Want { kWhole, kHead };

Result<FileContent> ReadRegular(const std::filesystem::path& path, std::size_t limit, Want want) {
  Result<OpenFile> file = file_system::OpenRegular(path);
  if (!file) return file.error();
  const std::uint64_t size = file->size();
  // The size is known before anything is read: a longer file is never read.
  if (want == Want::kWhole && size > limit) return FileContent{size, {}};
  // A whole read goes one byte past the limit, to see a file that grew meanwhile.
  const std::size_t bound = want == Want::kHead ? limit : OnePast(limit);
  const std::size_t expected = size < bound ? static_cast<std::size_t>(size) : bound;
  auto read = ReadUpTo(*file, bound, expected);
  if (!read) return file_system::Failure("read", path, read.error());
  std::vector<std::uint8_t>& bytes = *read;
  if (want == Want::kHead) {
    return FileContent{std::max<std::uint64_t>(size, bytes.size()), std::move(bytes)};
  }
  if (bytes.size() > limit) return FileContent{bytes.size(), {}};
  return FileContent{bytes.size(), std::move(bytes)};
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string_view DescribeFileKind(FileKind kind) {
  switch (kind) {
    case FileKind::kMissing:
      return "missing";
    case FileKind::kRegular:
      return "a file";
    case FileKind::kFolder:
      return "a folder";
    case FileKind::kDevice:
      return "a device";
    case FileKind::kFifo:
      return "a FIFO";
    case FileKind::kSocket:
      return "a socket";
    case FileKind::kLink:
      return "a symbolic link";
    case FileKind::kOther:
      break;
  }
  return "no regular file";
}

Result<FileContent> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kWhole);
}

Result<FileContent> ReadFileHead(const std::filesystem::path& path, std::size_t limit) {
  return ReadRegular(path, limit, Want::kHead);
}

Result<std::uint64_t> ReadFileInto(const std::filesystem::path& path,
                                   std::span<std::uint8_t> buffer) {
  Result<OpenFile> file = file_system::OpenRegular(path);
  if (!file) return file.error();
  if (file->size() > buffer.size()) return file->size();
  const Filled filled = Fill(*file, buffer);
  if (filled.error != 0) return file_system::Failure("read", path, filled.error);
  if (filled.bytes < buffer.size()) return std::uint64_t{filled.bytes};
  std::uint8_t probe = 0;  // one byte past the buffer: a file that grew meanwhile
  const Filled past = Fill(*file, std::span(&probe, 1));
  if (past.error != 0) return file_system::Failure("read", path, past.error);
  return std::uint64_t{filled.bytes} + past.bytes;
}

Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  Result<FileContent> content = ReadFileUpTo(path, SIZE_MAX);
  if (!content) return content.error();
  return std::move(content->bytes);
}

Result<FileContent> ReadStandardInput(std::size_t limit) {
  // A pipe tells no size: it is read as far as one byte past the limit.
  auto read = ReadUpTo(file_system::StandardInput(), OnePast(limit), 0);
  if (!read) return Error{"cannot read standard input: " + file_system::Reason(read.error())};
  if (read->size() > limit) return FileContent{read->size(), {}};
  return FileContent{read->size(), std::move(*read)};
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a == b) return true;
  const std::optional<file_system::FileNode> first = file_system::NodeOfPath(a);
  const std::optional<file_system::FileNode> second = file_system::NodeOfPath(b);
  return first && second && *first == *second;
}

namespace file_system {

void PauseBeforeFlushForTests() {
  const char* delay = std::getenv("RINKEDIT_TEST_FLUSH_DELAY_MS");
  if (delay == nullptr) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(std::strtol(delay, nullptr, 10)));
}

std::string TemporaryName(std::string_view name, std::string_view suffix, std::size_t max_length) {
  const std::size_t room = max_length > suffix.size() + 1 ? max_length - suffix.size() - 1 : 0;
  std::size_t keep = std::min(name.size(), room);
  // Never end inside a UTF-8 character: its continuation bytes are 10xxxxxx.
  while (keep > 0 && keep < name.size() &&
         (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
    --keep;
  }
  std::string temporary = ".";
  temporary.append(name.substr(0, keep));
  temporary.append(suffix);
  return temporary;
}

std::wstring TemporaryName(std::wstring_view name, std::wstring_view suffix,
                           std::size_t max_length) {
  const std::size_t room = max_length > suffix.size() + 1 ? max_length - suffix.size() - 1 : 0;
  std::size_t keep = std::min(name.size(), room);
  // Never split a surrogate pair: the second half is DC00 to DFFF.
  while (keep > 0 && keep < name.size() && name[keep] >= 0xDC00 && name[keep] <= 0xDFFF) --keep;
  std::wstring temporary = L".";
  temporary.append(name.substr(0, keep));
  temporary.append(suffix);
  return temporary;
}

}  // namespace file_system
}  // namespace rinkedit
