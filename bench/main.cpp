// Runs every benchmark, then prints each target of the project: a ratio of two
// benchmarks (the work against its floor, measured in the same run), a time, or
// a patch's size against another tool's for the same files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Measure {
  kTime,           // the benchmark's time in microseconds
  kTimeRatio,      // its time over that of `floor`
  kSizeRatio,      // its counter "bytes" over its counter "xdelta3"
  kByteTimeRatio,  // its time per byte (counter "bytes") over that of `floor`
  kCounter,        // its counter named by `floor`
};

struct Target {
  std::string label;
  std::string benchmark;
  Measure measure;
  double limit;
  std::string floor = "";  // the benchmark of the floor, or for kCounter the counter
};

// Every speed and size target of the project, in one place.
const std::vector<Target> kTargets = {
    {"LoadRom / ReadFile", "BM_LoadRom", Measure::kTimeRatio, 1.3, "BM_ReadFile"},
    {"SaveRom / WriteFileAtomic", "BM_SaveRom", Measure::kTimeRatio, 1.5, "BM_WriteFileAtomic"},
    {"EncodeAllSections", "BM_EncodeAllSections", Measure::kTime, 50},
    {"ExportValues", "BM_ExportValues", Measure::kTime, 1000},
    {"ImportValues", "BM_ImportValues", Measure::kTime, 1000},
    {"CheckLeague, full league", "BM_CheckLeague", Measure::kTime, 5000},
    {"DiffLeagues, two full leagues", "BM_DiffLeagues", Measure::kTime, 5000},
    {"ExportPlayers, 896 players", "BM_ExportPlayers", Measure::kTime, 5000},
    {"ImportPlayers, 896 players", "BM_ImportPlayers", Measure::kTime, 5000},
    {"ImportValues per byte, 10,000 sections / sample", "BM_ImportValuesManySections",
     Measure::kByteTimeRatio, 2.0, "BM_ImportValues"},
    {"CreateBps, unedited save", "BM_CreateBps/unedited_save", Measure::kTime, 100'000},
    {"ApplyBps, unedited save", "BM_ApplyBps", Measure::kTime, 20'000},
    {"BPS / xdelta3 -9, unedited save", "BM_CreateBps/unedited_save", Measure::kSizeRatio, 1.0},
    {"BPS / xdelta3 -9, renamed team", "BM_CreateBps/renamed_team", Measure::kSizeRatio, 1.0},
    // New names and comments travel as literal bytes in a BPS patch, which has
    // no compression of its own; xdelta3 compresses them with LZMA. Saves that
    // only carry the writer's relocation must stay below it, edits within 5 %.
    {"BPS / xdelta3 -9, edited league", "BM_CreateBps/edited_league", Measure::kSizeRatio, 1.05},
    {"BPS / xdelta3 -9, unedited save of seed 2", "BM_CreateBps/unedited_save_seed_2",
     Measure::kSizeRatio, 1.0},
    {"CreateBps, unrelated 8 MiB files", "BM_CreateBpsUnrelated/8MiB", Measure::kTime, 3'000'000},
    {"CreateBps per byte, unrelated 8 MiB / 2 MiB", "BM_CreateBpsUnrelated/8MiB",
     Measure::kByteTimeRatio, 1.5, "BM_CreateBpsUnrelated/2MiB"},
    {"CreateBps patch over target, unrelated 8 MiB", "BM_CreateBpsUnrelated/8MiB",
     Measure::kCounter, 32, "patch over target"},
};

struct Measured {
  double time_ns = 0;
  std::map<std::string, double> counters;
};

// Keeps each benchmark's mean real time (ns) and counters, and hands every call
// on to the reporter the library's own flags ask for (--benchmark_format), so
// that its output can be compared with the library's tools.
class RecordingReporter : public benchmark::BenchmarkReporter {
 public:
  RecordingReporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    shown_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Measured& measured = results[run.run_name.function_name];
      measured.time_ns = run.GetAdjustedRealTime() * Multiplier(run.time_unit) * 1e9;
      for (const auto& [name, counter] : run.counters) measured.counters[name] = counter.value;
    }
  }
  void Finalize() override { shown_->Finalize(); }

  // True when the runs are shown as text for people rather than JSON or CSV.
  bool ShownAsText() const { return dynamic_cast<benchmark::ConsoleReporter*>(shown_) != nullptr; }

  // Seconds per unit: the library's own multiplier turns seconds into the unit.
  static double Multiplier(benchmark::TimeUnit unit) {
    return 1.0 / benchmark::GetTimeUnitMultiplier(unit);
  }
  std::map<std::string, Measured> results;

 private:
  benchmark::BenchmarkReporter* shown_;  // the library's, kept for the whole program
};

// The target's measure, or nothing when a benchmark it needs did not run.
std::optional<double> Evaluate(const Target& target,
                               const std::map<std::string, Measured>& results) {
  const auto work = results.find(target.benchmark);
  if (work == results.end()) return std::nullopt;
  switch (target.measure) {
    case Measure::kCounter: {
      const auto counter = work->second.counters.find(target.floor);
      if (counter == work->second.counters.end()) return std::nullopt;
      return counter->second;
    }
    case Measure::kTime:
      return work->second.time_ns / 1000.0;
    case Measure::kTimeRatio: {
      const auto floor = results.find(target.floor);
      if (floor == results.end() || floor->second.time_ns <= 0) return std::nullopt;
      return work->second.time_ns / floor->second.time_ns;
    }
    case Measure::kByteTimeRatio: {
      const auto floor = results.find(target.floor);
      if (floor == results.end()) return std::nullopt;
      const auto per_byte = [](const Measured& measured) -> std::optional<double> {
        const auto bytes = measured.counters.find("bytes");
        if (bytes == measured.counters.end() || bytes->second <= 0) return std::nullopt;
        return measured.time_ns / bytes->second;
      };
      const auto work_rate = per_byte(work->second), floor_rate = per_byte(floor->second);
      if (!work_rate || !floor_rate || *floor_rate <= 0) return std::nullopt;
      return *work_rate / *floor_rate;
    }
    case Measure::kSizeRatio: {
      const auto& counters = work->second.counters;
      const auto bytes = counters.find("bytes"), yardstick = counters.find("xdelta3");
      if (bytes == counters.end() || yardstick == counters.end() || yardstick->second <= 0) {
        return std::nullopt;
      }
      return bytes->second / yardstick->second;
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // The targets follow the runs; beside JSON or CSV they go to stderr, so that
  // stdout stays one document.
  std::FILE* out = reporter.ShownAsText() ? stdout : stderr;
  std::fprintf(out, "\n%-48s %12s %10s  %s\n", "target", "measured", "limit", "");
  bool all_met = true;
  for (const Target& target : kTargets) {
    const std::optional<double> measured = Evaluate(target, reporter.results);
    if (!measured) continue;
    const bool met = *measured <= target.limit;
    all_met = all_met && met;
    std::fprintf(out, "%-48s %12.3f %10.3f%s  %s\n", target.label.c_str(), *measured, target.limit,
                 target.measure == Measure::kTime ? " us" : "", met ? "met" : "MISSED");
  }
  return all_met ? 0 : 1;
}
