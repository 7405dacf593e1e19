// A fresh folder under the system's temporary folder for one test's files,
// removed with the object, and small helpers to put bytes in it and read them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "tests/support/process_tag.h"

namespace rinkedit::testing {

class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("rinkedit-" + testing_files::ProcessTag() + "-" + std::to_string(++count));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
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
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  ASSERT_TRUE(WriteFileAtomic(path, bytes).ok()) << path;
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadFile(path);
  return bytes ? std::move(bytes).value() : std::vector<std::uint8_t>();
}

}  // namespace rinkedit::testing
