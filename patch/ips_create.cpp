// The IPS encoder: the records are a shortest cover of the changed bytes.
//
// A changed byte is one that differs from the source or lies past its end.
// Records may also hold unchanged bytes, so over a byte position i, the cost
// f(i) of covering every changed byte before i is the least of
//   f(i - 1)                   when byte i - 1 is unchanged;
//   f(j) + 5 + (i - j)         a record of the bytes [j, i);
//   f(j) + 8                   a run record, when [j, i) is one byte repeated;
// over starts j at most 65,535 bytes back and never at the offset that reads
// as "EOF". Sliding minima make each position cost O(1). The file is planned in
// parts split where at least five unchanged bytes that are not all one value
// lie between changes: no record of a smallest patch spans such a gap, since
// two records cost no more.
#include <algorithm>
#include <deque>

#include "patch/ips.h"
#include "patch/ips_format.h"

namespace rinkedit {
namespace {

using namespace ips;

constexpr std::size_t kMaxPart = std::size_t{1} << 20;  // positions planned at once
constexpr std::size_t kShortestSafeGap = kHeaderSize;

enum class Cover : std::uint8_t { kSkip, kBytes, kRun };

// The smallest value over a sliding window of positions.
class WindowMinimum {
 public:
  void Push(std::size_t position, std::int64_t value) {
    while (!window_.empty() && window_.back().second >= value) window_.pop_back();
    window_.emplace_back(position, value);
  }
  void DropBefore(std::size_t position) {
    while (!window_.empty() && window_.front().first < position) window_.pop_front();
  }
  void Clear() { window_.clear(); }
  bool empty() const { return window_.empty(); }
  const std::pair<std::size_t, std::int64_t>& Min() const { return window_.front(); }

 private:
  std::deque<std::pair<std::size_t, std::int64_t>> window_;
};

class Encoder {
 public:
  Encoder(std::span<const std::uint8_t> source, std::span<const std::uint8_t> target)
      : source_(source), target_(target) {}

  std::vector<std::uint8_t> Encode() {
    out_.assign(std::begin(kMagic), std::end(kMagic));
    std::size_t p = 0;
    const std::size_t n = target_.size();
    while (p < n) {
      while (p < n && !Changed(p)) ++p;
      if (p == n) break;
      const std::size_t end = PartEnd(p);
      // A part cannot open with a record at "EOF": it takes the byte before.
      std::size_t lo = p == kEndOffset ? p - 1 : p;
      while (lo < end) {
        std::size_t hi = std::min(end, lo + kMaxPart);
        if (hi < end && hi == kEndOffset) ++hi;
        Plan(lo, hi);
        lo = hi;
      }
      p = end;
    }
    out_.insert(out_.end(), std::begin(kEnd), std::end(kEnd));
    return std::move(out_);
  }

 private:
  bool Changed(std::size_t i) const { return i >= source_.size() || source_[i] != target_[i]; }

  // One past the last changed byte before a gap no record should span.
  std::size_t PartEnd(std::size_t p) const {
    const std::size_t n = target_.size();
    std::size_t last_changed = p;
    for (std::size_t i = p + 1; i < n; ++i) {
      if (Changed(i)) {
        last_changed = i;
        continue;
      }
      std::size_t gap_end = i;
      bool one_value = true;
      while (gap_end < n && !Changed(gap_end)) {
        one_value = one_value && target_[gap_end] == target_[i];
        ++gap_end;
      }
      if (gap_end == n) break;
      if (gap_end - i >= kShortestSafeGap && !one_value && gap_end != kEndOffset) break;
      i = gap_end - 1;
    }
    return last_changed + 1;
  }

  void Plan(std::size_t lo, std::size_t hi) {
    const std::size_t n = hi - lo;
    cost_.assign(n + 1, 0);
    cover_.assign(n + 1, Cover::kSkip);
    start_.assign(n + 1, 0);
    WindowMinimum bytes;  // f(j) - j over record starts j
    WindowMinimum run;    // f(j) over starts j in the current run of one byte
    for (std::size_t i = 1; i <= n; ++i) {
      const std::size_t j = i - 1;  // the newest start a record ending at i may have
      const std::size_t absolute = lo + j;
      if (j > 0 && target_[absolute] != target_[absolute - 1]) run.Clear();
      if (absolute != kEndOffset) {
        bytes.Push(j, static_cast<std::int64_t>(cost_[j]) - static_cast<std::int64_t>(j));
        run.Push(j, cost_[j]);
      }
      const std::size_t oldest = i > kMaxRecord ? i - kMaxRecord : 0;
      bytes.DropBefore(oldest);
      run.DropBefore(oldest);

      std::int64_t best = INT64_MAX;
      if (!Changed(absolute)) {
        best = cost_[j];
        cover_[i] = Cover::kSkip;
      }
      if (!bytes.empty()) {
        const std::int64_t c = bytes.Min().second + static_cast<std::int64_t>(kHeaderSize + i);
        if (c < best) {
          best = c;
          cover_[i] = Cover::kBytes;
          start_[i] = bytes.Min().first;
        }
      }
      if (!run.empty()) {
        const std::int64_t c = run.Min().second + static_cast<std::int64_t>(kRunRecordSize);
        if (c < best) {
          best = c;
          cover_[i] = Cover::kRun;
          start_[i] = run.Min().first;
        }
      }
      cost_[i] = best;
    }

    records_.clear();
    for (std::size_t i = n; i > 0;) {
      if (cover_[i] == Cover::kSkip) {
        --i;
        continue;
      }
      records_.push_back({lo + start_[i], i - start_[i], cover_[i] == Cover::kRun});
      i = start_[i];
    }
    for (auto r = records_.rbegin(); r != records_.rend(); ++r) Write(*r);
  }

  struct Record {
    std::size_t offset;
    std::size_t length;
    bool run;
  };

  void Write(const Record& r) {
    const auto be = [&](std::size_t value, int size) {
      for (int i = size - 1; i >= 0; --i)
        out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    be(r.offset, 3);
    if (r.run) {
      be(0, 2);
      be(r.length, 2);
      out_.push_back(target_[r.offset]);
    } else {
      be(r.length, 2);
      const auto first = target_.begin() + static_cast<std::ptrdiff_t>(r.offset);
      out_.insert(out_.end(), first, first + static_cast<std::ptrdiff_t>(r.length));
    }
  }

  std::span<const std::uint8_t> source_;
  std::span<const std::uint8_t> target_;
  std::vector<std::uint8_t> out_;
  std::vector<std::int64_t> cost_;
  std::vector<Cover> cover_;
  std::vector<std::size_t> start_;
  std::vector<Record> records_;
};

}  // namespace

PatchResult<std::vector<std::uint8_t>> CreateIps(std::span<const std::uint8_t> source,
                                                 std::span<const std::uint8_t> target) {
  if (source.size() > kIpsMaxFileSize) {
    return PatchError{PatchProblem::kOriginalTooLarge, kIpsMaxFileSize, source.size()};
  }
  if (target.size() > kIpsMaxFileSize) {
    return PatchError{PatchProblem::kModifiedTooLarge, kIpsMaxFileSize, target.size()};
  }
  if (target.size() < source.size()) {
    return PatchError{PatchProblem::kModifiedShorter, source.size(), target.size()};
  }
  return Encoder(source, target).Encode();
}

}  // namespace rinkedit
