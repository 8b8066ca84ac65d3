#include "clock_random.h"

#include <chrono>

namespace melorin {

void ClockRandom::Randomize() {
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

std::int32_t ClockRandom::Random(std::int32_t range) {
  return std::uniform_int_distribution<std::int32_t>(0, range - 1)(engine_);
}

}  // namespace melorin
