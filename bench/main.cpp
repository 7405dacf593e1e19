// Runs every benchmark, then prints each target of the project: a ratio of two
// benchmarks (the work against its floor, measured in the same run) or a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Target {
  std::string label;
  std::string benchmark;
  std::string floor;  // empty: `limit` is a time in microseconds, else a ratio
  double limit;
  bool per_byte = false;  // a ratio of the times per byte (the benchmarks' "bytes" counter)
};

// Every speed target of the project, in one place.
const std::vector<Target> kTargets = {
    {"LoadRom / ReadFile", "BM_LoadRom", "BM_ReadFile", 1.3},
    {"SaveRom / WriteFileAtomic", "BM_SaveRom", "BM_WriteFileAtomic", 1.5},
    {"EncodeAllSections", "BM_EncodeAllSections", "", 50},
    {"ExportValues", "BM_ExportValues", "", 1000},
    {"ImportValues", "BM_ImportValues", "", 1000},
    {"ImportValues per byte, 10,000 sections / sample", "BM_ImportValuesManySections",
     "BM_ImportValues", 2.0, true},
};

// Keeps each benchmark's mean real time (ns) while the console reporter prints.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      double time_ns = run.GetAdjustedRealTime() * Multiplier(run.time_unit) * 1e9;
      times_ns[run.run_name.function_name] = time_ns;
      if (const auto bytes = run.counters.find("bytes");
          bytes != run.counters.end() && bytes->second.value > 0) {
        byte_times_ns[run.run_name.function_name] = time_ns / bytes->second.value;
      }
    }
  }
  static double Multiplier(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1;
      case benchmark::kMillisecond:
        return 1e-3;
      case benchmark::kMicrosecond:
        return 1e-6;
      default:
        return 1e-9;
    }
  }
  std::map<std::string, double> times_ns;
  std::map<std::string, double> byte_times_ns;  // of the benchmarks that count bytes
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-48s %12s %10s  %s\n", "target", "measured", "limit", "");
  bool all_met = true;
  for (const Target& target : kTargets) {
    const std::map<std::string, double>& times =
        target.per_byte ? reporter.byte_times_ns : reporter.times_ns;
    const auto work = times.find(target.benchmark);
    if (work == times.end()) continue;
    double measured;
    if (target.floor.empty()) {
      measured = work->second / 1000.0;
    } else {
      const auto floor = times.find(target.floor);
      if (floor == times.end() || floor->second <= 0) continue;
      measured = work->second / floor->second;
    }
    const bool met = measured <= target.limit;
    all_met = all_met && met;
    std::printf("%-48s %12.3f %10.3f%s  %s\n", target.label.c_str(), measured, target.limit,
                target.floor.empty() ? " us" : "", met ? "met" : "MISSED");
  }
  return all_met ? 0 : 1;
}
