#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace melorin::testing {

// A window's client area as a front end grabbed it: each pixel as 0xRRGGBB, row by row from
// the top.
struct ClientPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;

  std::uint32_t At(int x, int y) const {
    return rgb.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x));
  }
};

}  // namespace melorin::testing
