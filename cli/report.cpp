/*
 * Carries the program's printed lines: Say, Refuse and Warn pass their text through Printable, and
 * StandardOutputCapture puts its own buffer behind std::cout. That buffer collects bytes and hands
 * them on in Drain, when it is full or flushed, and remembers the first failure. AllWritten
 * flushes and reports that failure, so it belongs after the last line printed.
 */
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

class StandardOutputCapture::Buffer : public std::streambuf {
 public:
  Buffer() : bytes_(std::size_t{1} << 16) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }
  const std::optional<std::string>& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    // Drain has just emptied the buffer, so there is room for the character that did not fit. A
    // call with eof carries no character and only drains.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    // The pointers go back first: the write below flushes std::cout, which
    // comes back here and finds nothing to write.
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    // After a failure nothing more is written: later bytes are dropped and each drain fails, which
    // keeps the first reason.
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

// buffer_ is declared before previous_, so it exists by the time std::cout is pointed at it.
StandardOutputCapture::StandardOutputCapture()
    : buffer_(std::make_unique<Buffer>()), previous_(std::cout.rdbuf(buffer_.get())) {}

StandardOutputCapture::~StandardOutputCapture() {
  // Flushed while the buffer is still installed, or its last bytes would be lost. std::cout
  // outlives buffer_, so it must get its old buffer back.
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

bool StandardOutputCapture::AllWritten() {
  std::cout.flush();
  if (const std::optional<std::string>& failure = buffer_->failure()) {
    Refuse(*failure);
    return false;
  }
  return true;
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

}  // namespace rinkedit::cli
