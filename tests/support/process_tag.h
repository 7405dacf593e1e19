// A tag that tells this test process's scratch files from those of another
// build's tests running at the same time.
#pragma once

#include <random>
#include <string>

namespace rinkedit::testing_files {

inline const std::string& ProcessTag() {
  static const std::string tag = std::to_string(std::random_device{}());
  return tag;
}

}  // namespace rinkedit::testing_files
