/*
 * Collects the figures of each successful run while the console output goes on as usual, then adds
 * a table of ratios to one baseline at the end. Benchmark programs enter through runRelativeTo,
 * which hands the reporter to the library; ReportRuns fills runs_ during the runs and Finalize
 * reads it once they are over.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ballast::bench {

// Prints, once all benchmarks have run, each one's time and counters as multiples of a baseline benchmark's.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::string baseline) : ConsoleReporter(OO_Tabular), baseline_(std::move(baseline)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Aggregates such as means and runs that failed are left out, so neither can become a row or
      // the baseline.
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      Figures f{{"time", r.GetAdjustedRealTime()}};
      for (const auto& [name, counter] : r.counters) f[name] = counter.value;
      runs_.push_back({r.benchmark_name(), std::move(f)});
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const Figures* base = nullptr;
    // Matches by prefix because the library appends settings to the name, as in
    // "loneBoat/iterations:3000"; the last match wins.
    for (const auto& [name, figures] : runs_)
      if (name.rfind(baseline_, 0) == 0) base = &figures;
    if (!base) return;
    std::ostream& out = GetOutputStream();
    out << "relative to " << baseline_ << ":\n" << std::fixed << std::setprecision(2);
    for (const auto& [name, figures] : runs_) {
      if (name.rfind(baseline_, 0) == 0) continue;
      out << "  " << name;
      for (const auto& [what, value] : figures) {
        const auto b = base->find(what);
        // A baseline figure of zero or below gives no ratio. With a baseline time of 2 and a time
        // of 5 the row shows "time 2.50x".
        if (b != base->end() && b->second > 0) out << "  " << what << " " << value / b->second << "x";
      }
      out << "\n";
    }
  }

 private:
  using Figures = std::map<std::string, double>;
  std::string baseline_;
  std::vector<std::pair<std::string, Figures>> runs_;
};

// Runs the benchmarks named on the command line and reports them against the baseline; a benchmark program's main.
inline int runRelativeTo(const std::string& baseline, int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(baseline);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace ballast::bench
