#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/system.h"

namespace rinkedit::cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardStreams() {}  // POSIX streams are never translated

void GuardClosedStandardStreams() {
  // Input gets a write-only stand-in and the outputs read-only ones: each
  // use then fails with EBADF, as on a closed descriptor. open() takes the
  // lowest free number, the closed stream's own.
  const int modes[] = {O_WRONLY, O_RDONLY, O_RDONLY};
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", modes[fd] | O_CLOEXEC);
  }
}

}  // namespace rinkedit::cli
