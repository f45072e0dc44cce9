#pragma once
// Wraps the display reporter chosen by --benchmark_format, remembers each
// run's real time and counters (the median when a run is repeated), and afterwards prints named ratios to stderr
// so that stdout stays the reporter's own output (valid JSON with
// --benchmark_format=json). The machines are noisy: a figure means something
// only next to a reference measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  RatioReporter() : inner_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override {
    inner_->SetOutputStream(&GetOutputStream());
    inner_->SetErrorStream(&GetErrorStream());
    return inner_->ReportContext(context);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions the median speaks for the run; without, its only result.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name) != 0)) continue;
      if (median) medians_.insert(name);
      realTimes_[name] = run.GetAdjustedRealTime();
      cpuTimes_[name] = run.GetAdjustedCPUTime();
      for (const auto& [counter, value] : run.counters) counters_[name + ":" + counter] = value.value;
    }
    inner_->ReportRuns(runs);
  }
  void Finalize() override { inner_->Finalize(); }

  // Real time of a run, or a negative value when it did not run.
  double realTime(const std::string& run) const { return lookUp(realTimes_, run); }
  // The process's own CPU time of a run: on a machine shared with other
  // builds, real time also counts the time the run waited for a core.
  double cpuTime(const std::string& run) const { return lookUp(cpuTimes_, run); }
  double counter(const std::string& run, const std::string& name) const { return lookUp(counters_, run + ":" + name); }

  // Prints "label: ratio (target <= limit) ok|MISSED"; returns whether the target was met.
  static bool printRatio(const char* label, double numerator, double denominator, double limit) {
    if (numerator < 0 || denominator <= 0) {
      std::fprintf(stderr, "%s: not measured\n", label);
      return false;
    }
    const double ratio = numerator / denominator;
    const bool met = ratio <= limit;
    std::fprintf(stderr, "%s: %.2f (target <= %.2f) %s\n", label, ratio, limit, met ? "ok" : "MISSED");
    return met;
  }

 private:
  static double lookUp(const std::map<std::string, double>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? -1.0 : found->second;
  }

  std::unique_ptr<benchmark::BenchmarkReporter> inner_;
  std::map<std::string, double> realTimes_;
  std::map<std::string, double> cpuTimes_;
  std::map<std::string, double> counters_;
  std::set<std::string> medians_;
};

}  // namespace bench
