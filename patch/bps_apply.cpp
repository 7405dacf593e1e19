// Reading and applying BPS patches: the whole patch is walked once to check it,
// and only then walked again to apply its commands, whose every range is then
// known to lie inside the source, the patch and the result.
#include <algorithm>
#include <cstring>
#include <optional>

#include "patch/bps.h"
#include "patch/bps_format.h"
#include "patch/checksums.h"

namespace rinkedit {
namespace {

using namespace bps;

// A command whose ranges have been checked; `from` is an offset into the patch
// (TargetRead), the source (SourceCopy) or the result (TargetCopy).
struct Command {
  Action action;
  std::size_t length;
  std::size_t from;
};

// What the first walk learns: the header, and where the commands begin.
struct CheckedPatch {
  BpsHeader header;
  std::size_t commands_start = 0;
};

std::uint32_t ReadLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// Reads numbers and bytes of the patch up to `end`, never past it.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> patch, std::size_t at, std::size_t end)
      : patch_(patch), at_(at), end_(end) {}

  std::size_t at() const { return at_; }
  std::size_t left() const { return end_ - at_; }
  bool done() const { return at_ == end_; }

  PatchResult<std::uint64_t> Number() {
    const std::size_t start = at_;
    std::uint64_t value = 0;
    std::uint64_t shift = 1;
    for (;;) {
      if (at_ == end_) return PatchError{PatchProblem::kTruncated, 1, 0, at_};
      const std::uint8_t byte = patch_[at_++];
      const std::uint64_t bits = byte & 0x7F;
      if (bits > (UINT64_MAX - value) / shift) {
        return PatchError{PatchProblem::kNumberTooLarge, 0, 0, start};
      }
      value += bits * shift;
      if (byte & 0x80) return value;
      if (shift > (UINT64_MAX >> 7) || (shift << 7) > UINT64_MAX - value) {
        return PatchError{PatchProblem::kNumberTooLarge, 0, 0, start};
      }
      shift <<= 7;
      value += shift;
    }
  }

  void Skip(std::size_t length) { at_ += length; }

 private:
  std::span<const std::uint8_t> patch_;
  std::size_t at_;
  std::size_t end_;
};

// Moves a copy cursor by the signed number `word` and checks that `length`
// bytes from there lie before `limit`. Answers the copy's start.
PatchResult<std::size_t> MoveCursor(std::uint64_t& cursor, std::uint64_t word, std::uint64_t length,
                                    std::uint64_t limit, bool in_source, std::size_t at) {
  const std::uint64_t distance = word >> 1;
  std::uint64_t from;
  if (word & 1) {
    if (distance > cursor) {
      return PatchError{in_source ? PatchProblem::kSourceCursor : PatchProblem::kTargetCursor,
                        cursor, distance, at};
    }
    from = cursor - distance;
  } else {
    from = distance > UINT64_MAX - cursor ? UINT64_MAX : cursor + distance;
  }
  if (in_source) {
    if (from > limit || length > limit - from) {
      const std::uint64_t end = from > UINT64_MAX - length ? UINT64_MAX : from + length;
      return PatchError{PatchProblem::kReadPastSource, limit, end, at};
    }
  } else if (from >= limit) {  // a target copy reads only bytes already made
    return PatchError{PatchProblem::kCopyAhead, limit, from, at};
  }
  cursor = from + length;
  return static_cast<std::size_t>(from);
}

// Calls visit(output position, command) for each command from
// `checked.commands_start` on; answers the fault of the first that does not fit
// the sizes of the header, if one does not.
template <class Visit>
std::optional<PatchError> Walk(std::span<const std::uint8_t> patch, const CheckedPatch& checked,
                               Visit visit) {
  const BpsHeader& header = checked.header;
  Reader reader(patch, checked.commands_start, patch.size() - kFooterSize);
  const std::uint64_t target_size = header.target_size;
  std::uint64_t output = 0;
  std::uint64_t source_cursor = 0;
  std::uint64_t target_cursor = 0;
  while (!reader.done()) {
    const std::size_t at = reader.at();
    const PatchResult<std::uint64_t> word = reader.Number();
    if (!word) return word.error();
    const auto action = static_cast<Action>(*word & 3);
    const std::uint64_t length = (*word >> 2) + 1;
    if (length > target_size - output) {
      return PatchError{PatchProblem::kWritePastResult, target_size, output + length, at};
    }
    Command command{action, static_cast<std::size_t>(length), 0};
    switch (action) {
      case kSourceRead:
        if (output + length > header.source_size) {
          return PatchError{PatchProblem::kReadPastSource, header.source_size, output + length, at};
        }
        command.from = static_cast<std::size_t>(output);
        break;
      case kTargetRead:
        if (length > reader.left()) {
          return PatchError{PatchProblem::kTruncated, length, reader.left(), reader.at()};
        }
        command.from = reader.at();
        reader.Skip(command.length);
        break;
      case kSourceCopy:
      case kTargetCopy: {
        const PatchResult<std::uint64_t> move = reader.Number();
        if (!move) return move.error();
        const bool in_source = action == kSourceCopy;
        PatchResult<std::size_t> from =
            MoveCursor(in_source ? source_cursor : target_cursor, *move, length,
                       in_source ? header.source_size : output, in_source, at);
        if (!from) return from.error();
        command.from = *from;
        break;
      }
    }
    visit(static_cast<std::size_t>(output), command);
    output += length;
  }
  if (output != target_size) {
    return PatchError{PatchProblem::kShortResult, target_size, output};
  }
  return std::nullopt;
}

// Checks everything that can be checked without the source.
PatchResult<CheckedPatch> Check(std::span<const std::uint8_t> patch) {
  if (patch.size() < sizeof kMagic ||
      !std::equal(std::begin(kMagic), std::end(kMagic), patch.begin())) {
    return PatchError{PatchProblem::kUnknownFormat};
  }
  // The magic, three one-byte numbers and the footer.
  constexpr std::size_t kSmallest = sizeof kMagic + 3 + kFooterSize;
  if (patch.size() < kSmallest) {
    return PatchError{PatchProblem::kTruncated, kSmallest - patch.size(), 0, patch.size()};
  }
  const std::size_t commands_end = patch.size() - kFooterSize;
  const std::uint32_t recorded = ReadLe32(patch, patch.size() - 4);
  const std::uint32_t actual = Crc32(patch.first(patch.size() - 4));
  if (recorded != actual) return PatchError{PatchProblem::kPatchChecksum, recorded, actual};

  CheckedPatch checked;
  BpsHeader& header = checked.header;
  header.source_crc32 = ReadLe32(patch, commands_end);
  header.target_crc32 = ReadLe32(patch, commands_end + 4);
  Reader reader(patch, sizeof kMagic, commands_end);
  std::uint64_t metadata_size = 0;
  for (std::uint64_t* field : {&header.source_size, &header.target_size, &metadata_size}) {
    PatchResult<std::uint64_t> number = reader.Number();
    if (!number) return number.error();
    *field = *number;
  }
  if (header.target_size > kMaxFileSize) {
    return PatchError{PatchProblem::kResultTooLarge, kMaxFileSize, header.target_size};
  }
  if (metadata_size > reader.left()) {
    return PatchError{PatchProblem::kTruncated, metadata_size, reader.left(), reader.at()};
  }
  header.metadata.assign(patch.begin() + static_cast<std::ptrdiff_t>(reader.at()),
                         patch.begin() + static_cast<std::ptrdiff_t>(reader.at() + metadata_size));
  reader.Skip(static_cast<std::size_t>(metadata_size));
  checked.commands_start = reader.at();
  if (auto fault = Walk(patch, checked, [](std::size_t, const Command&) {})) return *fault;
  return checked;
}

}  // namespace

PatchResult<BpsHeader> ReadBpsHeader(std::span<const std::uint8_t> patch) {
  PatchResult<CheckedPatch> checked = Check(patch);
  if (!checked) return checked.error();
  return std::move(checked->header);
}

PatchResult<std::vector<std::uint8_t>> ApplyBps(std::span<const std::uint8_t> patch,
                                                std::span<const std::uint8_t> source) {
  PatchResult<CheckedPatch> checked = Check(patch);
  if (!checked) return checked.error();
  const BpsHeader& header = checked->header;
  if (source.size() != header.source_size) {
    return PatchError{PatchProblem::kWrongSourceSize, header.source_size, source.size()};
  }
  if (const std::uint32_t crc = Crc32(source); crc != header.source_crc32) {
    return PatchError{PatchProblem::kWrongSource, header.source_crc32, crc};
  }

  std::vector<std::uint8_t> target(static_cast<std::size_t>(header.target_size));
  std::uint8_t* out = target.data();
  // The walk cannot fail now: the same walk passed in Check.
  const auto write = [&](std::size_t output, const Command& command) {
    switch (command.action) {
      case kSourceRead:
        std::memcpy(out + output, source.data() + output, command.length);
        break;
      case kTargetRead:
        std::memcpy(out + output, patch.data() + command.from, command.length);
        break;
      case kSourceCopy:
        std::memcpy(out + output, source.data() + command.from, command.length);
        break;
      case kTargetCopy:
        if (command.length <= output - command.from) {
          std::memcpy(out + output, out + command.from, command.length);
        } else {  // overlapping its own output: repeats the bytes, one at a time
          for (std::size_t i = 0; i < command.length; ++i) out[output + i] = out[command.from + i];
        }
        break;
    }
  };
  if (auto fault = Walk(patch, *checked, write)) return *fault;
  if (const std::uint32_t crc = Crc32(target); crc != header.target_crc32) {
    return PatchError{PatchProblem::kWrongResult, header.target_crc32, crc};
  }
  return target;
}

}  // namespace rinkedit
