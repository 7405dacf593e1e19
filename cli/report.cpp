#include "cli/report.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <streambuf>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "base/printable.h"

namespace rinkedit::cli {
namespace {

// std::cout's buffer: writes standard output through the file layer and keeps
// the first failure with the system's reason, which C's stdio would lose.
class StandardOutputBuffer : public std::streambuf {
 public:
  StandardOutputBuffer() : bytes_(std::size_t{1} << 16) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
  }
  const std::optional<std::string>& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    if (size == 0 || failure_) return !failure_;
    const OutputPlace standard_output{{}, 1, "standard output"};
    const Status written = WriteOutputPlace(
        standard_output, std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()), size));
    if (!written) failure_ = written.error().message;
    return written.ok();
  }

  std::vector<char> bytes_;
  std::optional<std::string> failure_;
};

StandardOutputBuffer& TheBuffer() {
  static StandardOutputBuffer buffer;
  return buffer;
}

}  // namespace

void CaptureStandardOutput() {
  std::cout.rdbuf(&TheBuffer());
}

void Say(std::string_view line, bool to_standard_error) {
  (to_standard_error ? std::cerr : std::cout) << Printable(line) << '\n';
}

void Refuse(std::string_view reason) {
  std::cerr << "rinkedit-cli: " << Printable(reason) << '\n';
}

void Warn(std::string_view text) {
  std::cerr << "warning: " << Printable(text) << '\n';
}

bool StandardOutputWasWritten() {
  std::cout.flush();
  if (const std::optional<std::string>& failure = TheBuffer().failure()) {
    Refuse(*failure);
    return false;
  }
  return true;
}

}  // namespace rinkedit::cli
