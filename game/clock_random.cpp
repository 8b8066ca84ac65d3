#include "clock_random.h"

#include "clock_reading.h"

namespace melorin {

void ClockRandom::Randomize() {
  const std::uint64_t ticks = system::ClockTicks();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

std::int32_t ClockRandom::Random(std::int32_t range) {
  return std::uniform_int_distribution<std::int32_t>(0, range - 1)(engine_);
}

}  // namespace melorin
