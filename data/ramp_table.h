// The RampTable: 224 ramps of 16 rows, 3 bytes a row (10,752 bytes), stored row
// by row. Columns 0 and 2 hold 5-bit levels (red and blue), column 1 holds
// 6-bit levels (green). The colour ramp encoder picks one ramp per channel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/result.h"

namespace rinkedit {

class RampTable {
 public:
  static constexpr int kRamps = 224;
  static constexpr int kRowsPerRamp = 16;
  static constexpr int kRows = kRamps * kRowsPerRamp;
  static constexpr int kColumns = 3;
  static constexpr std::size_t kBytes = static_cast<std::size_t>(kRows) * kColumns;
  static_assert(kBytes == 10'752);

  // Checks the shape: exactly kBytes bytes, columns 0 and 2 within 0..31,
  // column 1 within 0..63. The reason names the first row and column out of range.
  static Result<RampTable> FromBytes(std::span<const std::uint8_t> bytes);

  // row 0..3583, column 0..2; out of range is a programming error (std::out_of_range).
  std::uint8_t at(int row, int column) const;
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  RampTable() = default;
  std::array<std::uint8_t, kBytes> bytes_{};
};

// The table built into the program from data/ramp_table.bin.
std::span<const std::uint8_t> EmbeddedRampTableBytes();
// The embedded table, checked once on first use. A malformed embedded table is a
// build defect (a test holds the committed file to its shape): it ends the program.
const RampTable& EmbeddedRampTable();

}  // namespace rinkedit
