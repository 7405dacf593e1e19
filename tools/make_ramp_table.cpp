// Generates the ramp table the colour ramp encoder picks its ramps from.
// Run from the source folder: build/bin/make-ramp-table data/ramp_table.bin
// Deterministic: the same program always writes the same 10,752 bytes.
//
// The encoder judges a ramp by its two ends only. In one column a ramp offers the
// end pair {a, b} read either way, and a channel's pair of levels (s, e) costs
// |s - a| + |e - b| against it; the first candidate of the smallest cost is
// written. So the table is designed as a set of end pairs, and each ramp runs
// from a to b by rounded linear steps, step n = floor(a + (b - a) * n / 15 + 1/2).
//
// Red and blue both search columns 0 and 2: 448 end pairs for the 496 pairs of
// different levels 0..31. All 448 are different pairs, so 896 ordered pairs are
// met exactly. The 48 left out are pairs b - a odd and at least 19 (all 49 but
// {0, 19}): their neighbours {a + 1, b} and {a, b - 1} are present, so every
// pair is met within one level, and the miss falls on long gradients, where
// one level shows least.
//
// Green has column 1 alone, 224 end pairs for 2016 pairs of different levels
// 0..63. The written green always has bit 0 set, so only odd ends are used: an
// even end would be written one higher, never met exactly, and read back as
// another pair. The 224 different odd pairs are chosen by simulated annealing
// over swaps (one pair out, one in) to minimise the total error, with no pair
// of levels further than 3 from its nearest ramp.
//
// Every end pair appears in the table once, so a section read back from a
// written ROM meets exactly one candidate, the one that wrote it: saving again
// writes the same words whatever the tie rule.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kRamps = 224;
constexpr int kRowsPerRamp = 16;
constexpr int kColumns = 3;
constexpr int kRedBlueLevels = 32;
constexpr int kGreenLevels = 64;
constexpr int kGreenMaxError = 3;

struct EndPair {
  int first;
  int last;
};

// Step n of a ramp from a to b: a + (b - a) * n / 15, rounded half up.
int RampStep(int a, int b, int n) {
  return (30 * a + 2 * (b - a) * n + 15) / 30;  // the numerator is never negative
}

int Cost(int s, int e, const EndPair& pair) {
  return std::min(std::abs(s - pair.first) + std::abs(e - pair.last),
                  std::abs(s - pair.last) + std::abs(e - pair.first));
}

std::vector<EndPair> RedBluePairs() {
  std::vector<EndPair> pairs;
  for (int a = 0; a < kRedBlueLevels; ++a) {
    for (int b = a + 1; b < kRedBlueLevels; ++b) {
      const int distance = b - a;
      const bool left_out = distance % 2 == 1 && distance >= 19 && !(a == 0 && b == 19);
      if (!left_out) pairs.push_back({a, b});
    }
  }
  return pairs;
}

// xorshift64*: a small generator whose sequence is fixed by its definition.
class Random {
 public:
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>((Next() >> 11) % n); }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// The green choice as a facility-location problem: targets are the unordered
// pairs s < e of levels, facilities the unordered pairs a < b of odd levels,
// and a target is served by its cheapest open facility within kGreenMaxError.
class GreenProblem {
 public:
  GreenProblem() {
    for (int s = 0; s < kGreenLevels; ++s) {
      for (int e = s + 1; e < kGreenLevels; ++e) targets_.push_back({s, e});
    }
    for (int a = 1; a < kGreenLevels; a += 2) {
      for (int b = a + 2; b < kGreenLevels; b += 2) facilities_.push_back({a, b});
    }
    near_targets_.resize(facilities_.size());
    near_facilities_.resize(targets_.size());
    for (std::size_t t = 0; t < targets_.size(); ++t) {
      for (std::size_t f = 0; f < facilities_.size(); ++f) {
        const int cost = Cost(targets_[t].first, targets_[t].last, facilities_[f]);
        if (cost > kGreenMaxError) continue;
        near_facilities_[t].push_back({f, cost});
        near_targets_[f].push_back(t);
      }
    }
    // Facilities close to each other: the likely good swaps.
    neighbours_.resize(facilities_.size());
    for (std::size_t f = 0; f < facilities_.size(); ++f) {
      for (std::size_t g = 0; g < facilities_.size(); ++g) {
        const EndPair& p = facilities_[f];
        const EndPair& q = facilities_[g];
        if (f != g && std::abs(p.first - q.first) + std::abs(p.last - q.last) <= 4) {
          neighbours_[f].push_back(g);
        }
      }
    }
  }

  // The chosen pairs, in the order of the facilities.
  std::vector<EndPair> Solve(long moves) {
    Random random;
    std::vector<std::size_t> order(facilities_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = order.size() - 1; i > 0; --i)
      std::swap(order[i], order[random.Below(i + 1)]);
    open_.assign(facilities_.size(), false);
    std::vector<std::size_t> opened(order.begin(), order.begin() + kRamps);
    for (std::size_t f : opened) open_[f] = true;
    std::vector<std::size_t> closed(order.begin() + kRamps, order.end());
    std::vector<std::size_t> place(facilities_.size());
    for (std::size_t i = 0; i < opened.size(); ++i) place[opened[i]] = i;
    for (std::size_t i = 0; i < closed.size(); ++i) place[closed[i]] = i;

    std::vector<int> error(targets_.size());
    long total = 0;
    for (std::size_t t = 0; t < targets_.size(); ++t) total += error[t] = Error(t);
    long best_total = total;
    std::vector<bool> best_open = open_;

    std::vector<std::size_t> touched;
    std::vector<int> new_error;
    std::vector<long> seen(targets_.size(), -1);
    for (long move = 0; move < moves; ++move) {
      // A worse total is accepted with probability q^increase, q falling to 0.
      const double q = kStartAcceptance * static_cast<double>(moves - move) / moves;
      const std::size_t out_place = random.Below(opened.size());
      const std::size_t out = opened[out_place];
      std::size_t in;
      if (random.Below(10) < 8) {
        in = neighbours_[out][random.Below(neighbours_[out].size())];
        if (open_[in]) continue;
      } else {
        in = closed[random.Below(closed.size())];
      }
      open_[out] = false;
      open_[in] = true;
      touched.clear();
      for (std::size_t f : {out, in}) {
        for (std::size_t t : near_targets_[f]) {
          if (seen[t] == move) continue;
          seen[t] = move;
          touched.push_back(t);
        }
      }
      long change = 0;
      new_error.resize(touched.size());
      for (std::size_t i = 0; i < touched.size(); ++i) {
        new_error[i] = Error(touched[i]);
        change += new_error[i] - error[touched[i]];
      }
      if (change <= 0 || random.Next() < Threshold(q, change)) {
        for (std::size_t i = 0; i < touched.size(); ++i) error[touched[i]] = new_error[i];
        total += change;
        const std::size_t in_place = place[in];
        opened[out_place] = in;
        closed[in_place] = out;
        place[in] = out_place;
        place[out] = in_place;
        if (total < best_total) {
          best_total = total;
          best_open = open_;
        }
      } else {
        open_[out] = true;
        open_[in] = false;
      }
    }
    std::vector<EndPair> chosen;
    for (std::size_t f = 0; f < facilities_.size(); ++f) {
      if (best_open[f]) chosen.push_back(facilities_[f]);
    }
    return chosen;
  }

 private:
  static constexpr double kStartAcceptance = 0.25;
  static constexpr int kUncovered = 20;  // a target with no ramp within kGreenMaxError

  // Probability q^change as a threshold on a 64-bit draw. Only exact IEEE
  // operations, so every platform takes the same decisions.
  static std::uint64_t Threshold(double q, long change) {
    double p = 1;
    for (long i = 0; i < change && p > 0x1p-64; ++i) p *= q;
    return p >= 1 ? UINT64_MAX : static_cast<std::uint64_t>(p * 0x1p64);
  }

  int Error(std::size_t t) const {
    int error = kUncovered;
    for (const auto& [f, cost] : near_facilities_[t]) {
      if (open_[f]) error = std::min(error, cost);
    }
    return error;
  }

  std::vector<EndPair> targets_;
  std::vector<EndPair> facilities_;
  std::vector<std::vector<std::pair<std::size_t, int>>> near_facilities_;
  std::vector<std::vector<std::size_t>> near_targets_;
  std::vector<std::vector<std::size_t>> neighbours_;
  std::vector<bool> open_;
};

// A lower bound on the total green error, over the 2016 unordered pairs of
// different levels, of any table of this shape: a Lagrangian relaxation of the
// facility-location problem above, improved by subgradient ascent. Every ramp
// is counted by its written ends a|1 <= b|1, equal ends included, so the bound
// holds for every table, even ones with even, repeated or equal ends. Any
// multipliers give a valid bound; keeping them within 0..4 lets the sums skip
// every cost above 3.
double GreenLowerBound(double upper_bound, int iterations) {
  constexpr double kMaxMultiplier = 4;
  std::vector<EndPair> targets;
  for (int s = 0; s < kGreenLevels; ++s) {
    for (int e = s + 1; e < kGreenLevels; ++e) targets.push_back({s, e});
  }
  std::vector<std::vector<std::pair<std::size_t, int>>> near;  // per ramp: target, cost
  for (int a = 1; a < kGreenLevels; a += 2) {
    for (int b = a; b < kGreenLevels; b += 2) {
      near.emplace_back();
      for (std::size_t t = 0; t < targets.size(); ++t) {
        const int cost = Cost(targets[t].first, targets[t].last, {a, b});
        if (cost < kMaxMultiplier) near.back().push_back({t, cost});
      }
    }
  }
  std::vector<double> lambda(targets.size(), 1.5);
  std::vector<double> gradient(targets.size());
  std::vector<std::pair<double, std::size_t>> reduced(near.size());
  double best = 0;
  double scale = 1;
  int without_progress = 0;
  for (int iteration = 0; iteration < iterations; ++iteration) {
    // bound = sum of lambda + the kRamps most negative reduced costs
    double bound = 0;
    for (double l : lambda) bound += l;
    for (std::size_t f = 0; f < near.size(); ++f) {
      double sum = 0;
      for (const auto& [t, cost] : near[f]) sum += std::min(0.0, cost - lambda[t]);
      reduced[f] = {sum, f};
    }
    std::partial_sort(reduced.begin(), reduced.begin() + kRamps, reduced.end());
    for (int i = 0; i < kRamps; ++i) bound += reduced[static_cast<std::size_t>(i)].first;
    if (bound > best) {
      best = bound;
      without_progress = 0;
    } else if (++without_progress > 50) {
      scale /= 2;
      without_progress = 0;
    }
    std::fill(gradient.begin(), gradient.end(), 1.0);
    for (int i = 0; i < kRamps; ++i) {
      for (const auto& [t, cost] : near[reduced[static_cast<std::size_t>(i)].second]) {
        if (cost < lambda[t]) gradient[t] -= 1;
      }
    }
    double norm = 0;
    for (double g : gradient) norm += g * g;
    if (norm == 0) break;
    const double step = scale * (upper_bound - bound) / norm;
    for (std::size_t t = 0; t < targets.size(); ++t) {
      lambda[t] = std::clamp(lambda[t] + step * gradient[t], 0.0, kMaxMultiplier);
    }
  }
  return best;
}

struct Figures {
  int exact = 0;
  int max_error = 0;
  long total_error = 0;
  int pairs = 0;
};

// Error over every ordered pair of different levels; written_level maps a ramp
// end to the level read back (green: bit 0 set).
template <class Written>
Figures Measure(int levels, const std::vector<EndPair>& pairs, Written written_level) {
  Figures figures;
  for (int s = 0; s < levels; ++s) {
    for (int e = 0; e < levels; ++e) {
      if (s == e) continue;
      int error = 1000;
      for (const EndPair& pair : pairs) {
        error = std::min(error, Cost(s, e, {written_level(pair.first), written_level(pair.last)}));
      }
      ++figures.pairs;
      figures.exact += error == 0;
      figures.max_error = std::max(figures.max_error, error);
      figures.total_error += error;
    }
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::vector<EndPair> red_blue = RedBluePairs();
  if (red_blue.size() != 2 * kRamps) {
    std::fprintf(stderr, "%zu red and blue end pairs, expected %d\n", red_blue.size(), 2 * kRamps);
    return 1;
  }
  GreenProblem problem;
  const std::vector<EndPair> green = problem.Solve(8'000'000);

  std::vector<std::uint8_t> bytes(kRamps * kRowsPerRamp * kColumns);
  for (int k = 0; k < kRamps; ++k) {
    const EndPair ends[kColumns] = {red_blue[static_cast<std::size_t>(k)],
                                    green[static_cast<std::size_t>(k)],
                                    red_blue[static_cast<std::size_t>(kRamps + k)]};
    for (int n = 0; n < kRowsPerRamp; ++n) {
      for (int column = 0; column < kColumns; ++column) {
        bytes[static_cast<std::size_t>(((k * kRowsPerRamp) + n) * kColumns + column)] =
            static_cast<std::uint8_t>(RampStep(ends[column].first, ends[column].last, n));
      }
    }
  }

  const Figures rb = Measure(kRedBlueLevels, red_blue, [](int level) { return level; });
  const Figures g = Measure(kGreenLevels, green, [](int level) { return level | 1; });
  const double bound = 2 * GreenLowerBound(g.total_error / 2.0, 5000) / g.pairs;
  std::printf("red and blue: %d of %d pairs exact, largest error %d\n", rb.exact, rb.pairs,
              rb.max_error);
  std::printf(
      "green: %d of %d pairs exact, mean error %.4f (no table goes below %.4f), "
      "largest error %d\n",
      g.exact, g.pairs, static_cast<double>(g.total_error) / g.pairs, bound, g.max_error);
  if (g.max_error > kGreenMaxError) {
    std::fprintf(stderr, "green misses a pair by %d\n", g.max_error);
    return 1;
  }

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
