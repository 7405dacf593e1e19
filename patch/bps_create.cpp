// The BPS encoder. The target is taken in stretches: where it matches the source
// in place for at least kAnchor bytes, a SourceRead covers it; each stretch in
// between is planned as a shortest path over its positions, the cost of a path
// being the bytes of the patch it writes. From each position a path may go on
// with new bytes (TargetRead), with bytes of the source in place (SourceRead)
// or with a copy from anywhere in the source (SourceCopy) or from the target
// already made (TargetCopy); copies are found through tables of 4-byte seeds
// with a fixed number of places per hash, and priced with the exact size of
// their cursor move.
//
// Every step has a fixed bound (positions per lookup, lengths per copy, the
// stretch), so the time grows in step with the files' size; a long run of
// lookups that find nothing thins them out, so unrelated files cost little.
// A patch that would be larger than the whole target as new bytes is that.
#include <algorithm>
#include <cstring>

#include "base/bulk_bytes.h"
#include "patch/bps.h"
#include "patch/bps_format.h"
#include "patch/checksums.h"

namespace rinkedit {
namespace {

using namespace bps;

constexpr std::size_t kSeed = 4;  // bytes hashed to find a copy
// Every 4th source position is indexed: a copy of 7 bytes or more holds one of
// them, and is found from there by looking back up to 3 bytes.
constexpr std::size_t kSourceStep = 4;
// A table has a bucket of 8 places for every 8 indexed source positions (so
// nearly all of them stay) and for every 64 target positions (the newest
// stay): small tables stay in the caches, which on a ROM save matters far more
// than an old target position now and then.
constexpr std::size_t kSourcePositionsPerBucket = 8;
constexpr std::size_t kTargetPositionsPerBucket = 64;
constexpr std::size_t kAnchor = 32;           // an in-place match this long ends a stretch
constexpr std::size_t kMaxStretch = 1 << 16;  // positions planned at once
constexpr std::size_t kLongCopy = 64;         // taken whole, without weighing shorter ones
// After n times kFruitlessBeforeSkipping lookups in a row that found no copy
// worth having (n of 2 or more), only every n-th position is looked up, up to
// every kLongestSkip-th.
constexpr std::size_t kFruitlessBeforeSkipping = 1024;
constexpr std::size_t kLongestSkip = 16;
// A copy this long ends a fruitless run; shorter ones turn up by chance in
// unrelated bytes, the more often the larger the files.
constexpr std::size_t kFruitfulLength = 8;
constexpr std::size_t kPrefetchAhead = 8;  // positions between a prefetch and its lookup
constexpr std::uint32_t kNone = UINT32_MAX;
constexpr std::uint32_t kUnreached = UINT32_MAX;

std::uint32_t SeedAt(const std::uint8_t* at) {
  std::uint32_t seed;
  std::memcpy(&seed, at, sizeof seed);
  return seed;
}

// How many bytes from `a` and `b` are equal, up to `limit`.
std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t n = 0;
  while (n + 8 <= limit) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y) / 8);
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

// Positions of a buffer by the 4 bytes there, every `step`th position at most.
// A bucket holds the kWays newest positions whose seed hashes to it, each with
// its seed: a lookup reads one cache line and touches the buffer only for
// positions whose seed is the one looked for, and the work per lookup has a
// fixed bound whatever the data. Inside a run of one byte only the run's first
// position is kept, so that a run's bucket leads to whole runs rather than to
// their last bytes.
class SeedTable {
 public:
  static constexpr int kWays = 8;

  // Positions by the seed, newest first, up to kWays of them.
  struct Found {
    std::uint32_t positions[kWays];
    int count = 0;
  };

  SeedTable(std::span<const std::uint8_t> bytes, std::size_t step, std::size_t per_bucket)
      : bytes_(bytes),
        step_(step),
        mask_(BucketCount(bytes.size() / step / per_bucket) - 1),
        buckets_(mask_ + 1) {}

  // Requires position + kSeed <= size.
  void Insert(std::size_t position) {
    const std::uint8_t* at = bytes_.data() + position;
    const std::uint32_t seed = SeedAt(at);
    if (position >= step_ && seed == at[0] * 0x01010101u && SeedAt(at - step_) == seed) return;
    Bucket& bucket = buckets_[Hash(seed)];
    std::memmove(&bucket.entries[1], &bucket.entries[0], sizeof(Entry) * (kWays - 1));
    bucket.entries[0] = {seed, static_cast<std::uint32_t>(position)};
  }

  Found Find(std::uint32_t seed) const {
    Found found;
    for (const Entry& entry : buckets_[Hash(seed)].entries) {
      if (entry.position != kNone && entry.seed == seed)
        found.positions[found.count++] = entry.position;
    }
    return found;
  }

  // Asks the memory for the bucket of `seed` ahead of its lookup.
  void Prefetch(std::uint32_t seed) const { __builtin_prefetch(&buckets_[Hash(seed)]); }

 private:
  struct Entry {
    std::uint32_t seed = 0;
    std::uint32_t position = kNone;
  };
  struct Bucket {  // 64 bytes: one cache line in a table of large pages
    Entry entries[kWays];
  };

  // A power of two of at least `wanted`, from 2^10 to 2^20 (64 MiB).
  static std::size_t BucketCount(std::size_t wanted) {
    std::size_t count = 1024;
    while (count < (std::size_t{1} << 20) && count < wanted) count <<= 1;
    return count;
  }
  std::size_t Hash(std::uint32_t seed) const {
    return static_cast<std::size_t>((seed * 2654435761u) >> 8) & mask_;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t step_;
  std::size_t mask_;
  // On large pages where the system has them: a lookup anywhere in a table of
  // many MiB then costs no walk of the page tables.
  std::vector<Bucket, BulkAllocator<Bucket>> buckets_;
};

// Where the copy cursors stand after a command, and where in the target the
// last copy of each kind ended, so that a copy may go on at the same distance.
struct Cursors {
  std::uint32_t source = 0;
  std::uint32_t source_end = 0;
  std::uint32_t target = 0;
  std::uint32_t target_end = 0;
};

// How a path reached a position, by the kind of its last command.
enum State : std::uint8_t { kAfterCopy, kInTargetRead, kInSourceRead, kStates };

struct Node {
  std::uint32_t cost = kUnreached;
  std::uint32_t back = 0;  // where the last command (for a run: the run) began
  std::uint8_t back_state = kAfterCopy;
  Action action = kSourceCopy;
  std::uint32_t from = 0;  // a copy's start
  Cursors cursors;
};

// A copy found at a position of the stretch that begins at `start`, which
// may lie up to 3 bytes before it.
struct Candidate {
  std::uint32_t start;
  Action action;
  std::uint32_t from;
  std::uint32_t length;
  std::uint32_t move_cost = 0;
};

// One command of a planned path.
struct Step {
  Action action;
  std::uint32_t from;
  std::uint32_t length;
};

class Encoder {
 public:
  Encoder(std::span<const std::uint8_t> source, std::span<const std::uint8_t> target)
      : source_(source),
        target_(target),
        source_index_(source, kSourceStep, kSourcePositionsPerBucket),
        target_index_(target, 1, kTargetPositionsPerBucket) {
    for (std::size_t p = 0; p + kSeed <= source.size(); p += kSourceStep) {
      if (p + kPrefetchAhead * kSourceStep + kSeed <= source.size()) {
        source_index_.Prefetch(SeedAt(source.data() + p + kPrefetchAhead * kSourceStep));
      }
      source_index_.Insert(p);
    }
  }

  std::vector<std::uint8_t> Encode() {
    out_.assign(std::begin(kMagic), std::end(kMagic));
    AppendNumber(out_, source_.size());
    AppendNumber(out_, target_.size());
    AppendNumber(out_, 0);  // no metadata
    std::size_t p = 0;
    while (p < target_.size()) {
      const std::size_t in_place = InPlaceRun(p);
      if (in_place >= kAnchor) {
        EmitRun(kSourceRead, in_place);
        p += in_place;
        continue;
      }
      const std::size_t end = NextAnchor(p, p + kMaxStretch);
      PlanStretch(p, end);
      p = end;
    }
    FlushRun();
    AppendLe32(out_, Crc32(source_));
    AppendLe32(out_, Crc32(target_));
    AppendLe32(out_, Crc32(out_));
    return std::move(out_);
  }

 private:
  std::size_t InPlaceRun(std::size_t p) const {
    if (p >= source_.size()) return 0;
    return MatchLength(source_.data() + p, target_.data() + p,
                       std::min(source_.size(), target_.size()) - p);
  }

  // The start of the next in-place match of kAnchor bytes or more after p, or
  // `limit` if none starts before.
  std::size_t NextAnchor(std::size_t p, std::size_t limit) const {
    limit = std::min(limit, target_.size());
    const std::size_t shared = std::min(source_.size(), limit);
    while (p < shared) {
      if (source_[p] != target_[p]) {
        ++p;
        continue;
      }
      const std::size_t run = InPlaceRun(p);
      if (run >= kAnchor) return p;
      p += run;
    }
    return limit;
  }

  static std::uint32_t RunHeader(Action action, std::size_t length) {
    return length == 0 ? 0 : static_cast<std::uint32_t>(NumberSize(CommandWord(action, length)));
  }

  // The node of position i of the stretch being planned, in `state`.
  Node& At(std::size_t i, int state) { return nodes_[i * kStates + state]; }

  static void Relax(Node& node, const Node& candidate) {
    if (candidate.cost < node.cost) node = candidate;
  }

  // The copies worth trying at p, position i of the stretch starting at lo,
  // up to the stretch's end at `hi`.
  void FindCandidates(std::size_t lo, std::size_t i, std::size_t hi, const Node* states) {
    candidates_.clear();
    const std::size_t p = lo + i;
    if (p + kSeed > target_.size()) return;
    const std::uint8_t* here = target_.data() + p;
    const std::uint32_t seed = SeedAt(here);
    const auto add = [&](Action action, std::size_t from, std::size_t back) {
      const std::span<const std::uint8_t> in = action == kSourceCopy ? source_ : target_;
      if (from >= in.size() || (action == kTargetCopy && from >= p)) return;
      // Look back to where the copy begins, no further than the stretch.
      back = std::min({back, i, from});
      std::size_t k = 0;
      while (k < back && in[from - k - 1] == here[-static_cast<std::ptrdiff_t>(k) - 1]) ++k;
      const std::size_t start = p - k;
      from -= k;
      if (action == kSourceCopy && from == start) return;  // in place: a SourceRead
      for (const Candidate& c : candidates_) {
        if (c.action == action && c.from == from && c.start == i - k) return;
      }
      const std::size_t length =
          k + MatchLength(in.data() + from + k, here, std::min(hi - p, in.size() - from - k));
      if (length >= kSeed) {
        candidates_.push_back({static_cast<std::uint32_t>(i - k), action,
                               static_cast<std::uint32_t>(from),
                               static_cast<std::uint32_t>(length)});
      }
    };
    const SeedTable::Found in_source = source_index_.Find(seed);
    for (int k = 0; k < in_source.count; ++k)
      add(kSourceCopy, in_source.positions[k], kSourceStep - 1);
    const SeedTable::Found in_target = target_index_.Find(seed);
    for (int k = 0; k < in_target.count; ++k) add(kTargetCopy, in_target.positions[k], 0);
    // Going on at the distance of a path's last copy, as after a changed byte
    // inside a moved block.
    for (int s = 0; s < kStates; ++s) {
      const Node& node = states[s];
      if (node.cost == kUnreached) continue;
      const Cursors& c = node.cursors;
      if (c.source_end > 0) add(kSourceCopy, c.source + (p - c.source_end), 0);
      if (c.target_end > 0) add(kTargetCopy, c.target + (p - c.target_end), 0);
    }
  }

  // Asks the memory for the buckets a lookup at `p` will read.
  void Prefetch(std::size_t p) const {
    if (p + kSeed > target_.size()) return;
    const std::uint32_t seed = SeedAt(target_.data() + p);
    source_index_.Prefetch(seed);
    target_index_.Prefetch(seed);
  }

  static std::uint32_t MoveCost(const Candidate& c, const Cursors& cursors) {
    const std::uint32_t cursor = c.action == kSourceCopy ? cursors.source : cursors.target;
    return static_cast<std::uint32_t>(NumberSize(
        SignedWord(static_cast<std::int64_t>(c.from) - static_cast<std::int64_t>(cursor))));
  }

  // Copies of `candidates`, all found to begin at position i of the stretch
  // starting at lo, from the path that reached i in `state`: each length with
  // its cheapest start. Answers whether a path reached i in that state.
  bool RelaxCopies(std::size_t lo, std::size_t i, int state, std::span<Candidate> candidates) {
    const Node& node = At(i, state);
    if (node.cost == kUnreached) return false;
    const std::size_t p = lo + i;
    for (Candidate& c : candidates) c.move_cost = MoveCost(c, node.cursors);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.move_cost < b.move_cost; });
    std::size_t covered = kSeed - 1;
    for (const Candidate& c : candidates) {
      const std::size_t first = c.length >= kLongCopy ? c.length : covered + 1;
      for (std::size_t length = first; length <= c.length; ++length) {
        Node next = node;
        next.cost +=
            static_cast<std::uint32_t>(NumberSize(CommandWord(c.action, length))) + c.move_cost;
        next.back = static_cast<std::uint32_t>(p);
        next.back_state = static_cast<std::uint8_t>(state);
        next.action = c.action;
        next.from = c.from;
        Cursors& cursors = next.cursors;
        if (c.action == kSourceCopy) {
          cursors.source = static_cast<std::uint32_t>(c.from + length);
          cursors.source_end = static_cast<std::uint32_t>(p + length);
        } else {
          cursors.target = static_cast<std::uint32_t>(c.from + length);
          cursors.target_end = static_cast<std::uint32_t>(p + length);
        }
        Relax(At(i + length, kAfterCopy), next);
      }
      covered = std::max<std::size_t>(covered, c.length);
    }
    return true;
  }

  // Plans the target's positions [lo, hi) as the cheapest path of commands
  // and writes them.
  void PlanStretch(std::size_t lo, std::size_t hi) {
    const std::size_t n = hi - lo;
    OpenStretch(lo, n);
    std::size_t i = 0;
    while (i < n) {
      RelaxRuns(lo, i);
      const bool searched = SearchCopies(lo, i, hi);
      const std::size_t longest = RelaxFoundCopies(lo, i);
      // A long copy is taken as it is: the positions it covers are not planned.
      const std::size_t step = longest >= kLongCopy ? longest : 1;
      if (searched || step > 1) IndexTarget(lo + i, step);
      i += step;
    }
    EmitCheapestPath(lo, n);
  }

  // The nodes of a stretch of n positions from lo: the path may open with any
  // command, or go on with the run before it.
  void OpenStretch(std::size_t lo, std::size_t n) {
    nodes_.assign((n + 1) * kStates, Node{});
    At(0, kAfterCopy) =
        Node{0, static_cast<std::uint32_t>(lo), kAfterCopy, kSourceCopy, 0, cursors_};
    if (pending_length_ > 0) {
      At(0, pending_action_ == kSourceRead ? kInSourceRead : kInTargetRead) = Node{
          0,       static_cast<std::uint32_t>(lo - pending_length_), kAfterCopy, pending_action_, 0,
          cursors_};
    }
  }

  // New bytes and bytes in place at position i: open a run or lengthen the one
  // under way, from every state a path reached i in.
  void RelaxRuns(std::size_t lo, std::size_t i) {
    const std::size_t p = lo + i;
    for (int s = 0; s < kStates; ++s) {
      const Node& node = At(i, s);
      if (node.cost == kUnreached) continue;
      for (const Action action : {kTargetRead, kSourceRead}) {
        const State run = action == kTargetRead ? kInTargetRead : kInSourceRead;
        if (action == kSourceRead && (p >= source_.size() || source_[p] != target_[p])) continue;
        const std::uint32_t byte_cost = action == kTargetRead ? 1 : 0;
        Node next = node;
        if (s == run) {
          const std::size_t length = p - node.back;
          next.cost += RunHeader(action, length + 1) - RunHeader(action, length) + byte_cost;
        } else {
          next.cost += RunHeader(action, 1) + byte_cost;
          next.back = static_cast<std::uint32_t>(p);
          next.back_state = static_cast<std::uint8_t>(s);
        }
        next.action = action;
        Relax(At(i + 1, run), next);
      }
    }
  }

  // Fills candidates_ with the copies found at position i, sorted by where
  // they begin; answers whether i was looked up. After a long stretch without
  // any copy, only every few positions are looked up: bytes that match nothing
  // (a compressed picture, an unrelated file) cost little, and a copy that
  // begins at a skipped position is still found a few bytes in.
  bool SearchCopies(std::size_t lo, std::size_t i, std::size_t hi) {
    const std::size_t p = lo + i;
    const std::size_t stride =
        std::clamp<std::size_t>(fruitless_ / kFruitlessBeforeSkipping, 1, kLongestSkip);
    const bool searched = p % stride == 0;
    if (searched) {
      Prefetch(p + kPrefetchAhead * stride);
      FindCandidates(lo, i, hi, &At(i, 0));
      const bool fruitful =
          std::any_of(candidates_.begin(), candidates_.end(),
                      [](const Candidate& c) { return c.length >= kFruitfulLength; });
      fruitless_ = fruitful ? 0 : fruitless_ + 1;
    } else {
      candidates_.clear();
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.start < b.start; });
    return searched;
  }

  // The copies of candidates_, from every state, each length priced with its
  // cheapest start. Answers how far past position i the longest copy taken
  // from a reached position goes.
  std::size_t RelaxFoundCopies(std::size_t lo, std::size_t i) {
    std::size_t longest = 0;
    for (auto group = candidates_.begin(); group != candidates_.end();) {
      const std::uint32_t start = group->start;
      const auto group_end = std::find_if(group, candidates_.end(),
                                          [&](const Candidate& c) { return c.start != start; });
      bool reached = false;
      // From a pointer and a count: libc++ 14 (the web build's) has no span of two iterators.
      const std::span<Candidate> copies(&*group, static_cast<std::size_t>(group_end - group));
      for (int s = 0; s < kStates; ++s) {
        reached = RelaxCopies(lo, start, s, copies) || reached;
      }
      // Positions inside a long copy are skipped only when it is taken from a
      // position a path reached (a copy found looking back may begin at one
      // that an earlier long copy skipped).
      for (auto c = group; reached && c != group_end; ++c) {
        longest = std::max<std::size_t>(longest, c->start + c->length - i);
      }
      group = group_end;
    }
    return longest;
  }

  // The target positions [p, p + count) go into the target's table, for the
  // copies of later positions.
  void IndexTarget(std::size_t p, std::size_t count) {
    for (std::size_t k = 0; k < count && p + k + kSeed <= target_.size(); ++k) {
      target_index_.Insert(p + k);
    }
  }

  // Back from the cheapest end of the stretch of n positions to its start,
  // then its commands written in order.
  void EmitCheapestPath(std::size_t lo, std::size_t n) {
    int state = kAfterCopy;
    for (int s = 0; s < kStates; ++s) {
      if (At(n, s).cost < At(n, state).cost) state = s;
    }
    steps_.clear();
    std::size_t end = n;
    while (end > 0) {
      const Node& node = At(end, state);
      const std::size_t start = node.back < lo ? 0 : node.back - lo;
      steps_.push_back({node.action, node.from, static_cast<std::uint32_t>(end - start)});
      end = start;
      state = node.back_state;
    }
    for (auto c = steps_.rbegin(); c != steps_.rend(); ++c) {
      if (c->action == kSourceRead || c->action == kTargetRead) {
        EmitRun(c->action, c->length);
      } else {
        EmitCopy(c->action, c->from, c->length);
      }
    }
  }

  // Runs of one kind are written as one command once the run is over.
  void EmitRun(Action action, std::size_t length) {
    if (pending_length_ > 0 && pending_action_ != action) FlushRun();
    if (pending_length_ == 0) {
      pending_action_ = action;
      pending_start_ = position_;
    }
    pending_length_ += length;
    position_ += length;
  }

  void FlushRun() {
    if (pending_length_ == 0) return;
    AppendNumber(out_, CommandWord(pending_action_, pending_length_));
    if (pending_action_ == kTargetRead) {
      const auto first = target_.begin() + static_cast<std::ptrdiff_t>(pending_start_);
      out_.insert(out_.end(), first, first + static_cast<std::ptrdiff_t>(pending_length_));
    }
    pending_length_ = 0;
  }

  void EmitCopy(Action action, std::size_t from, std::size_t length) {
    FlushRun();
    std::uint32_t& cursor = action == kSourceCopy ? cursors_.source : cursors_.target;
    AppendNumber(out_, CommandWord(action, length));
    AppendNumber(out_, SignedWord(static_cast<std::int64_t>(from) - cursor));
    cursor = static_cast<std::uint32_t>(from + length);
    position_ += length;
    (action == kSourceCopy ? cursors_.source_end : cursors_.target_end) =
        static_cast<std::uint32_t>(position_);
  }

  std::span<const std::uint8_t> source_;
  std::span<const std::uint8_t> target_;
  SeedTable source_index_;
  SeedTable target_index_;
  std::vector<std::uint8_t> out_;
  std::vector<Node> nodes_;
  std::vector<Candidate> candidates_;
  std::vector<Step> steps_;
  Cursors cursors_;
  Action pending_action_ = kSourceRead;
  std::size_t pending_start_ = 0;
  std::size_t pending_length_ = 0;
  std::size_t position_ = 0;   // target bytes the commands so far make
  std::size_t fruitless_ = 0;  // lookups in a row that found no copy
};

// The patch that holds the whole target as one TargetRead: the largest patch
// CreateBps makes.
std::vector<std::uint8_t> WholeTargetPatch(std::span<const std::uint8_t> source,
                                           std::span<const std::uint8_t> target) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  AppendNumber(out, source.size());
  AppendNumber(out, target.size());
  AppendNumber(out, 0);  // no metadata
  if (!target.empty()) {
    AppendNumber(out, CommandWord(kTargetRead, target.size()));
    out.insert(out.end(), target.begin(), target.end());
  }
  AppendLe32(out, Crc32(source));
  AppendLe32(out, Crc32(target));
  AppendLe32(out, Crc32(out));
  return out;
}

}  // namespace

PatchResult<std::vector<std::uint8_t>> CreateBps(std::span<const std::uint8_t> source,
                                                 std::span<const std::uint8_t> target) {
  if (source.size() > kMaxFileSize) {
    return PatchError{PatchProblem::kOriginalTooLarge, kMaxFileSize, source.size()};
  }
  if (target.size() > kMaxFileSize) {
    return PatchError{PatchProblem::kModifiedTooLarge, kMaxFileSize, target.size()};
  }
  std::vector<std::uint8_t> patch = Encoder(source, target).Encode();
  // Where the target shares too little with the source to pay for the
  // commands that copy it, the patch holds the whole target as new bytes.
  std::vector<std::uint8_t> whole = WholeTargetPatch(source, target);
  return whole.size() < patch.size() ? std::move(whole) : std::move(patch);
}

}  // namespace rinkedit
