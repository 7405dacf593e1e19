// Applying IPS patches: every record is read and checked against the patch's
// end first, then all are applied to a copy of the source.
#include <algorithm>
#include <cstring>
#include <optional>

#include "patch/ips.h"
#include "patch/ips_format.h"

namespace rinkedit {
namespace {

using namespace ips;

struct Record {
  std::size_t offset;
  std::size_t length;
  std::size_t data;  // where its bytes are in the patch; for a run record, its byte's
  bool run;
};

std::size_t ReadBe(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

}  // namespace

PatchResult<std::vector<std::uint8_t>> ApplyIps(std::span<const std::uint8_t> patch,
                                                std::span<const std::uint8_t> source) {
  if (patch.size() < sizeof kMagic ||
      !std::equal(std::begin(kMagic), std::end(kMagic), patch.begin())) {
    return PatchError{PatchProblem::kUnknownFormat};
  }
  // Every field is taken only when the patch holds all of it.
  std::size_t at = sizeof kMagic;
  const auto need = [&](std::size_t size) -> std::optional<PatchError> {
    if (size <= patch.size() - at) return std::nullopt;
    return PatchError{PatchProblem::kTruncated, size, patch.size() - at, at};
  };

  std::vector<Record> records;
  std::size_t result_size = source.size();
  std::optional<std::size_t> size_after_end;
  for (;;) {
    if (auto missing = need(sizeof kEnd)) return *missing;
    if (std::equal(std::begin(kEnd), std::end(kEnd),
                   patch.begin() + static_cast<std::ptrdiff_t>(at))) {
      at += sizeof kEnd;
      if (patch.size() - at == kSizeFieldSize) {
        size_after_end = ReadBe(patch, at, kSizeFieldSize);
      } else if (at != patch.size()) {
        return PatchError{PatchProblem::kTrailingBytes, 0, patch.size() - at, at};
      }
      break;
    }
    if (auto missing = need(kHeaderSize)) return *missing;
    Record record{ReadBe(patch, at, 3), ReadBe(patch, at + 3, 2), 0, false};
    at += kHeaderSize;
    if (record.length == 0) {
      if (auto missing = need(3)) return *missing;
      record = {record.offset, ReadBe(patch, at, 2), at + 2, true};
      at += 3;
    } else {
      if (auto missing = need(record.length)) return *missing;
      record.data = at;
      at += record.length;
    }
    result_size = std::max(result_size, record.offset + record.length);
    records.push_back(record);
  }

  std::vector<std::uint8_t> result(result_size);
  std::copy(source.begin(), source.end(), result.begin());
  for (const Record& r : records) {
    std::uint8_t* into = result.data() + r.offset;
    if (r.run) {
      std::fill_n(into, r.length, patch[r.data]);
    } else {
      std::memcpy(into, patch.data() + r.data, r.length);
    }
  }
  if (size_after_end) result.resize(*size_after_end);
  return result;
}

}  // namespace rinkedit
