#include "median_table.h"

namespace melorin::bench {

void MedianTable::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (!single && !median) continue;
    const auto rate = run.counters.find("bytes_per_second");
    if (rate == run.counters.end()) continue;
    bytesPerSecond_[run.run_name.function_name] = rate->second.value;
    repetitions_ = static_cast<int>(std::max<std::int64_t>(1, run.repetitions));
  }
}

std::optional<double> MedianTable::BytesPerSecond(const std::string& name) const {
  const auto found = bytesPerSecond_.find(name);
  if (found == bytesPerSecond_.end()) return std::nullopt;
  return found->second;
}

}  // namespace melorin::bench
