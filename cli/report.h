// What the command line prints: every line goes through Printable
// (base/printable.h), so no byte of a ROM, a values file or a path reaches
// the terminal as a control byte.
#pragma once

#include <memory>
#include <streambuf>
#include <string_view>

namespace rinkedit::cli {

// While it lives, std::cout writes standard output through the file layer and
// keeps the first failure with the system's reason, which C's stdio would
// lose. main() holds one for the whole run.
class StandardOutputCapture {
 public:
  StandardOutputCapture();
  ~StandardOutputCapture();  // flushes, and gives std::cout its own buffer back
  StandardOutputCapture(const StandardOutputCapture&) = delete;
  StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;

  // Flushes std::cout and checks that everything printed there was written
  // (a full disk, a closed stream); if not, says why on standard error.
  bool AllWritten();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::streambuf* previous_;
};

// A line on standard output, or on standard error when standard output carries
// the command's output itself (`-o -`).
void Say(std::string_view line, bool to_standard_error = false);

// "rinkedit-cli: <reason>" on standard error: why the command refused.
void Refuse(std::string_view reason);

// "warning: <text>" on standard error.
void Warn(std::string_view text);

}  // namespace rinkedit::cli
