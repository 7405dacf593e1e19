/*
 * Turns raw bytes into a checked RampTable and gives access to the one built into the program.
 * FromBytes fills a table only after the size and every byte have passed, so at() has just its
 * indices to check.
 */
#include "data/ramp_table.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/core_error.h"

namespace rinkedit {
namespace {

// found: the table's size; expected: its size
constexpr ProblemKind kWrongSize{"ramp table is {found} bytes, it must be {expected}"};
// where.number: the row, where.column; found; expected: the limit
constexpr ProblemKind kEntryOutOfRange{
    "ramp table row {number} column {column} holds {found}, at most {expected} allowed"};

}  // namespace

Result<RampTable> RampTable::FromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kBytes) {
    return ToError({.problem = kWrongSize, .expected = kBytes, .found = bytes.size()});
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int column = static_cast<int>(i % kColumns);
    // Column 1 has six bits and the others five. Byte 4 is row 1, column 1 (4 / 3 = 1, 4 % 3 = 1),
    // so it may hold up to 63.
    const int limit = column == 1 ? 63 : 31;
    if (bytes[i] > limit) {
      return ToError({.problem = kEntryOutOfRange,
                      .where = {.number = static_cast<int>(i / kColumns), .column = column},
                      .expected = static_cast<std::uint64_t>(limit),
                      .found = bytes[i]});
    }
  }
  RampTable table;
  std::copy(bytes.begin(), bytes.end(), table.bytes_.begin());
  return table;
}

std::uint8_t RampTable::at(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
    throw std::out_of_range("ramp table row or column");
  }
  // Row 2, column 1 is byte 2 * 3 + 1 = 7.
  return bytes_[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)];
}

const RampTable& EmbeddedRampTable() {
  // The initialiser runs once, on the first call, even when threads arrive together.
  static const RampTable table = [] {
    auto loaded = RampTable::FromBytes(EmbeddedRampTableBytes());
    if (!loaded) {
      std::fprintf(stderr, "built-in %s\n", loaded.error().message.c_str());
      std::abort();
    }
    return *loaded;
  }();
  return table;
}

}  // namespace rinkedit
