#include "cli/arguments.h"

namespace rinkedit::cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardStreams() {}  // POSIX streams are never translated

}  // namespace rinkedit::cli
