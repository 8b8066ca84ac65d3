#include "clock_reading.h"

#include <ctime>

namespace melorin::system {

// The monotonic clock that the C++ run-time's high-resolution clock reads too, in nanoseconds, read
// directly: the run-time's clock would throw its system_error if the reading failed, whose
// message formats codes with the C library's whole printf. Without it, and with strerror in
// errno_terms.cpp, the module is about 10 KB smaller (5 KB with brotli). The browser's clock
// does not fail.
std::uint64_t ClockTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace melorin::system
