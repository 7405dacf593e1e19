// What the command line prints: every line goes through Printable
// (base/printable.h), so no byte of a ROM, a values file or a path reaches
// the terminal as a control byte.
#pragma once

#include <string_view>

namespace rinkedit::cli {

// Makes std::cout write standard output through the file layer, keeping the
// first failure and its reason for StandardOutputWasWritten. Called once, first.
void CaptureStandardOutput();

// A line on standard output, or on standard error when standard output carries
// the command's output itself (`-o -`).
void Say(std::string_view line, bool to_standard_error = false);

// "rinkedit-cli: <reason>" on standard error: why the command refused.
void Refuse(std::string_view reason);

// "warning: <text>" on standard error.
void Warn(std::string_view text);

// Flushes std::cout and checks that everything printed there was written (a
// full disk, a closed stream); if not, says why on standard error.
bool StandardOutputWasWritten();

}  // namespace rinkedit::cli
