// The parts of the file layer that are the same on every system.
#include <cstdint>

#include "base/file_io.h"

namespace rinkedit {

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
    case FileKind::kOther:
      break;
  }
  return "no regular file";
}

Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  Result<FileContent> content = ReadFileUpTo(path, SIZE_MAX);
  if (!content) return content.error();
  return std::move(content->bytes);
}

}  // namespace rinkedit
