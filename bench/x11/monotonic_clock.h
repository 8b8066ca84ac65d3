#pragma once

#include <time.h>

namespace melorin::bench {

// Seconds on CLOCK_MONOTONIC, the clock every figure of the probes is read from.
inline double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace melorin::bench
