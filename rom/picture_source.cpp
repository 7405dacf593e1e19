/*
 * Serves replacement pictures by name: one reader passes the limit on to the disk read, the other
 * looks in its map and applies the limit itself, so an oversized entry keeps its true size but
 * gives no bytes.
 */
#include "rom/picture_source.h"

#include <algorithm>
#include <cstdint>

#include "base/core_error.h"
#include "base/file_io.h"
#include "rom/picture_problems.h"

namespace rinkedit {

Result<PictureFile> FilePictureSource::Read(const std::string& path, std::size_t limit) const {
  Result<FileContent> file = ReadFileUpTo(PathFromUtf8(path), limit);
  if (!file) return file.error();
  // Clamped, since a plain cast to a narrower std::size_t could turn a huge length into a small
  // one.
  const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(file->size, SIZE_MAX));
  return PictureFile{size, std::move(file->bytes)};
}

Result<PictureFile> MemoryPictureSource::Read(const std::string& path, std::size_t limit) const {
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) {
    return ToError({.problem = rom_problem::kNoSuchPicture, .where = {.file = path}});
  }
  if (found->second.size() > limit) return PictureFile{found->second.size(), {}};
  return PictureFile{found->second.size(), found->second};
}

}  // namespace rinkedit
