#pragma once

// Shows the usual console output and keeps each benchmark's median throughput, so the
// figures of one run can be set side by side once it ends.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace melorin::bench {

class MedianTable : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  // Median bytes per second of the benchmark registered under name; a run of one repetition
  // counts as its own median. Nothing when it did not run.
  std::optional<double> BytesPerSecond(const std::string& name) const;
  int Repetitions() const { return repetitions_; }

 private:
  std::map<std::string, double> bytesPerSecond_;
  int repetitions_ = 0;
};

}  // namespace melorin::bench
