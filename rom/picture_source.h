// Where the writer gets the replacement pictures that the user chose for image
// slots. The window and the command line read files; tests hand pictures over
// from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/result.h"

namespace rinkedit {

struct PictureFile {
  std::size_t size = 0;             // the file's length in bytes
  std::vector<std::uint8_t> bytes;  // its whole content; empty when size > the limit asked for
};

class PictureSource {
 public:
  virtual ~PictureSource() = default;

  // The picture named `path`. A picture longer than `limit` bytes gives only its
  // size, so that a huge file is never read whole. Error: the reason the file
  // cannot be read, naming it.
  virtual Result<PictureFile> Read(const std::string& path, std::size_t limit) const = 0;
};

// Reads picture files from disk.
class FilePictureSource final : public PictureSource {
 public:
  Result<PictureFile> Read(const std::string& path, std::size_t limit) const override;
};

// Pictures held in memory, by name; any other name cannot be read.
class MemoryPictureSource final : public PictureSource {
 public:
  MemoryPictureSource() = default;
  explicit MemoryPictureSource(std::map<std::string, std::vector<std::uint8_t>> pictures)
      : pictures_(std::move(pictures)) {}

  void Add(std::string path, std::vector<std::uint8_t> bytes) {
    pictures_[std::move(path)] = std::move(bytes);
  }
  Result<PictureFile> Read(const std::string& path, std::size_t limit) const override;

 private:
  std::map<std::string, std::vector<std::uint8_t>> pictures_;
};

}  // namespace rinkedit
