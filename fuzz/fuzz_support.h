// What the fuzz targets share: seeding an empty corpus folder, the longest
// input a target takes, a stop that says what property failed, and the
// values file's picture check without a file system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"
#include "rom/editor_model.h"
#include "rom/picture_problems.h"

namespace rinkedit::fuzz {

// Ends the run, so that libFuzzer keeps the input, saying which property failed.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "%s %s\n", what, detail.c_str());
  std::abort();
}

inline void WriteSeed(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Calls `write_seeds` with each corpus folder on the command line that is
// empty (a first run), and, unless the command line sets -max_len, sets it to
// `max_len`: libFuzzer reads its flags after LLVMFuzzerInitialize, from the
// arguments it leaves. 0 keeps libFuzzer's own.
inline void Initialize(int* argc, char*** argv, void (*write_seeds)(const std::filesystem::path&),
                       std::size_t max_len = 0) {
  static std::vector<char*> args(*argv, *argv + *argc);
  static std::string max_len_flag = "-max_len=" + std::to_string(max_len);
  bool max_len_given = false;
  for (int i = 1; i < *argc; ++i) {
    const std::string_view arg = (*argv)[i];
    if (arg.starts_with("-max_len=")) max_len_given = true;
    if (arg.starts_with("-")) continue;
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec) && std::filesystem::is_empty(arg, ec)) {
      write_seeds(arg);
    }
  }
  if (max_len == 0 || max_len_given) return;
  args.insert(args.begin() + 1, max_len_flag.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

// No file system in the loop: a picture path is taken when its length is even.
inline std::optional<CoreError> CheckPictureWithoutFiles(int, const EditorModel&,
                                                         const std::filesystem::path& path) {
  if (path.native().size() % 2 == 0) return std::nullopt;
  return CoreError{.problem = rom_problem::kPictureMissing, .where = {.file = path.string()}};
}

}  // namespace rinkedit::fuzz
