/*
 * Compares an area of a grabbed window with one colour and stops at the first pixel that differs,
 * naming it in the failure. Right and Bottom are exclusive, so an empty area within the bounds
 * succeeds.
 */
#include "filled_area.h"

#include <iomanip>
#include <sstream>

namespace melorin::testing {

::testing::AssertionResult Filled(const ClientPixels& pixels, const TRect& area,
                                  std::uint32_t colour) {
  // Checked before any lookup because At uses a flat index: in a 300-wide grab, x = 300 on row 0
  // would read the first pixel of row 1.
  if (area.Left < 0 || area.Top < 0 || area.Right > pixels.width || area.Bottom > pixels.height) {
    return ::testing::AssertionFailure()
           << "the area " << area.Left << "," << area.Top << "-" << area.Right << "," << area.Bottom
           << " reaches past the " << pixels.width << " x " << pixels.height << " pixels grabbed";
  }
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (const std::uint32_t seen = pixels.At(x, y); seen != colour) {
        std::ostringstream text;
        // The coordinates go in before std::hex, which stays in force; std::setw lasts for one
        // value and is repeated.
        text << "pixel (" << x << ", " << y << ") is " << std::hex << std::setfill('0')
             << std::setw(6) << seen << ", not " << std::setw(6) << colour;
        return ::testing::AssertionFailure() << text.str();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace melorin::testing
