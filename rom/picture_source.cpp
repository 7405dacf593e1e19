#include "rom/picture_source.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "rom/file_io.h"

namespace rinkedit {

Result<PictureFile> FilePictureSource::Read(const std::string& path, std::size_t limit) const {
  // One byte past the limit tells a file that is too long without reading it whole.
  Result<std::vector<std::uint8_t>> prefix =
      ReadFilePrefix(path, limit < SIZE_MAX ? limit + 1 : limit);
  if (!prefix) return prefix.error();
  if (prefix->size() <= limit) {
    const std::size_t size = prefix->size();
    return PictureFile{size, std::move(prefix).value()};
  }
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return PictureFile{ec ? prefix->size() : static_cast<std::size_t>(size), {}};
}

Result<PictureFile> MemoryPictureSource::Read(const std::string& path, std::size_t limit) const {
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) return Error{"cannot open " + path + ": no such picture"};
  if (found->second.size() > limit) return PictureFile{found->second.size(), {}};
  return PictureFile{found->second.size(), found->second};
}

}  // namespace rinkedit
