#include "page_policy.h"

#include <benchmark/benchmark.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace melorin::bench {

namespace {

// The process's anonymous memory in huge pages, in KiB; -1 when the kernel does not say.
long HugeKibibytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    long kibibytes = 0;
    if (std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kibibytes) == 1) return kibibytes;
  }
  return -1;
}

}  // namespace

const char* PolicyName(PagePolicy policy) { return policy == PagePolicy::kSmall ? "4k" : "huge"; }

void ApplyPolicy(PagePolicy policy) {
  prctl(PR_SET_THP_DISABLE, policy == PagePolicy::kSmall ? 1 : 0, 0, 0, 0);
}

std::string ProbePolicy(PagePolicy policy, std::size_t bytes) {
  ApplyPolicy(policy);
  const std::unique_ptr<char[]> block(new char[bytes]);
  const long before = HugeKibibytes();
  std::memset(block.get(), 1, bytes);
  benchmark::DoNotOptimize(block.get());
  benchmark::ClobberMemory();
  const long after = HugeKibibytes();
  std::ostringstream text;
  if (before < 0 || after < 0) {
    text << "unknown; the kernel gives no AnonHugePages";
  } else {
    text << (after - before) / 1024 << " of its " << bytes / (1024 * 1024) << " MiB in huge pages";
  }
  return text.str();
}

}  // namespace melorin::bench
