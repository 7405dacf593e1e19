// Shared by the writer's tests: the sample ROM loaded once, pictures made in
// memory, and temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/layout.h"
#include "data/slot_table.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "rom/sample_rom.h"
#include "tests/core/process_tag.h"

namespace rinkedit::testing {

// The first call builds and parses the sample, and later calls return that same object. It is
// const because tests share it: one that edits must work on a copy. If parsing fails, the
// exception leaves the static uninitialised, so the next call tries again.
inline const LoadedRom& Sample() {
  static const LoadedRom sample = [] {
    Result<LoadedRom> loaded = ParseRom(MakeSampleRom());
    if (!loaded) throw std::runtime_error(loaded.error().message);
    return std::move(loaded).value();
  }();
  return sample;
}

// A BPEG picture of `size` bytes (at least a header): 64 x 48 pixels, quantiser 30.
inline std::vector<std::uint8_t> Picture(std::size_t size, std::uint8_t fill = 0x5A) {
  // A size below the header's is raised to it, so the header copy and the quantiser write below
  // stay inside the vector.
  std::vector<std::uint8_t> bytes(std::max(size, layout::kBpegHeaderSize), fill);
  // After the four letters come two big-endian 16-bit numbers, the width and height in units of 16
  // pixels: 4 * 16 = 64 and 3 * 16 = 48.
  const std::uint8_t header[] = {'B', 'P', 'E', 'G', 0, 4, 0, 3};
  std::copy(std::begin(header), std::end(header), bytes.begin());
  bytes[layout::kBpegQuantiserOffset] = 30;
  return bytes;
}

// A failed build is recorded without stopping the test, and the caller gets its own image and
// model back unchanged. ASSERT_TRUE would not compile here, as it needs a function that returns
// void.
inline BuiltRom MustBuild(const RomImage& image, const EditorModel& model,
                          const PictureSource& pictures = MemoryPictureSource()) {
  Result<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) ADD_FAILURE() << built.error().message;
  return built ? std::move(built).value() : BuiltRom{image, model};
}

// The file offset a stored address at `offset` names.
inline std::size_t AddressAt(const RomImage& image, std::size_t offset) {
  // The four bytes at `offset` must be readable, as the result is dereferenced unchecked.
  return *image.ReadBe32(offset) - layout::kCartridgeBase;
}

// Returns a copy, or an empty vector when the range cannot be read, so a comparison with expected
// bytes then fails.
inline std::vector<std::uint8_t> BytesAt(const RomImage& image, std::size_t offset,
                                         std::size_t size) {
  const auto bytes = image.Read(offset, size);
  return bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end())
               : std::vector<std::uint8_t>();
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    // create_directory returns false when the folder already exists, and the loop then takes the
    // next number. Other errors throw.
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("rinkedit-" + testing_files::ProcessTag() + "-" + std::to_string(++count));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would name the same folder, and the first of the two destroyed would remove it under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Names of the files in the folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // A failed assertion returns from this helper alone, and the calling test carries on.
  ASSERT_TRUE(WriteFileAtomic(path, bytes).ok()) << path;
}

// An unreadable file and an empty one both give an empty vector.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFile(path);
  return bytes ? std::move(bytes).value() : std::vector<std::uint8_t>();
}

}  // namespace rinkedit::testing
