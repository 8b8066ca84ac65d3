#pragma once

#include <random>

#include "random_source.h"

namespace melorin {

// The game's own source: a Mersenne twister seeded from the system's clock (clock_reading.h).
class ClockRandom final : public RandomSource {
 public:
  void Randomize() override;
  std::int32_t Random(std::int32_t range) override;

 private:
  std::mt19937 engine_;
};

}  // namespace melorin
