#include <chrono>

#include "clock_reading.h"

namespace melorin::system {

std::uint64_t ClockTicks() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace melorin::system
