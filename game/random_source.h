#pragma once

#include <cstdint>

namespace melorin {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Re-seeds the generator from a clock reading.
  virtual void Randomize() = 0;
  // A uniform integer in 0 .. range - 1.
  virtual std::int32_t Random(std::int32_t range) = 0;
};

}  // namespace melorin
