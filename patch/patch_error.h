// PatchError: why a patch could not be made or applied, with the values a user
// needs to act on it: what was expected, what was found and, for a fault inside
// a patch, the byte of the patch where it lies. Describe() turns one into the
// sentence the command line prints and the window shows; every such sentence
// stands in one table in patch_error.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"

namespace rinkedit {

enum class PatchProblem {
  kUnknownFormat,    // neither "BPS1" nor "PATCH" at the start
  kPatchChecksum,    // BPS: expected the recorded CRC32, found that of the patch's bytes
  kTruncated,        // at: where more is needed; expected: bytes needed; found: bytes left
  kNumberTooLarge,   // BPS: a number at `at` that does not fit 64 bits
  kWrongSourceSize,  // expected: the size the patch is for; found: the file's
  kWrongSource,      // expected: the CRC32 the patch is for; found: the file's
  kResultTooLarge,   // expected: the largest result supported; found: the patch's
  kReadPastSource,   // at: the command; expected: the file's size; found: where it reads to
  kWritePastResult,  // at: the command; expected: the result's size; found: where it writes to
  kCopyAhead,        // at: the command; expected: bytes written so far; found: where it copies from
  kSourceCursor,     // at: the command; expected: the source cursor; found: how far back it moves
  kTargetCursor,     // at: the command; expected: the target cursor; found: how far back it moves
  kShortResult,      // expected: the result's recorded size; found: bytes the commands make
  kWrongResult,      // expected: the recorded CRC32 of the result; found: that of the result made
  kTrailingBytes,    // at: where the patch should end; found: how many bytes follow
  kOriginalTooLarge,  // expected: the format's limit; found: the original file's size
  kModifiedTooLarge,  // expected: the format's limit; found: the modified file's size
  kModifiedShorter,   // IPS: expected: the original's size; found: the modified file's
};

struct PatchError {
  PatchProblem problem;
  std::uint64_t expected = 0;
  std::uint64_t found = 0;
  std::uint64_t at = 0;
  friend bool operator==(const PatchError&, const PatchError&) = default;
};

// One line, e.g. "this patch is for a file with CRC32 1A2B3C4D; ROM has 5E6F7081".
std::string Describe(const PatchError& error);

// The core's plain Error with Describe()'s sentence, for callers that only show it.
inline Error ToError(const PatchError& error) {
  return Error{Describe(error)};
}

template <class T>
using PatchResult = Result<T, PatchError>;

}  // namespace rinkedit
