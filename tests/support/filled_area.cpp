#include "filled_area.h"

#include <iomanip>
#include <sstream>

namespace melorin::testing {

::testing::AssertionResult FilledWith(const std::function<std::uint32_t(int x, int y)>& pixel,
                                      int left, int top, int right, int bottom,
                                      std::uint32_t colour) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (const std::uint32_t seen = pixel(x, y); seen != colour) {
        std::ostringstream text;
        text << "pixel (" << x << ", " << y << ") is " << std::hex << std::setfill('0')
             << std::setw(6) << seen << ", not " << std::setw(6) << colour;
        return ::testing::AssertionFailure() << text.str();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace melorin::testing
