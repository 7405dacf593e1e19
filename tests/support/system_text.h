// The system's own words for a missing file or folder, as the file layer
// passes them on: tests compare messages with them on every system.
#pragma once

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace rinkedit::testing_files {

#ifdef _WIN32
inline std::string SystemText(int code) {
  std::string text = std::system_category().message(code);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}
inline std::string NoSuchFile() {
  return SystemText(ERROR_FILE_NOT_FOUND);
}
inline std::string NoSuchFolder() {
  return SystemText(ERROR_PATH_NOT_FOUND);
}
#else
inline std::string NoSuchFile() {
  return std::generic_category().message(ENOENT);
}
inline std::string NoSuchFolder() {
  return NoSuchFile();
}
#endif

}  // namespace rinkedit::testing_files
