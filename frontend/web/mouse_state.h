#pragma once

#include <cstdint>
#include <optional>

#include "mouse_event.h"

namespace melorin {

// The page's pointer as the page passes it: a DOM button number, the bits of event.buttons and
// the keys (Shift 1, Alt 2, Ctrl 4).

// The card's button for a DOM button: 0 left (a finger or a pen too), 1 middle, 2 right; none
// for the others.
std::optional<TMouseButton> GameButton(int button);

// The keys and buttons held during the event.
TShiftState GameShift(int buttons, int keys);

// Finds the second press of a double click as the desktop does: the same button pressed again
// within the double-click time and distance of the press before. The press after a double click
// starts a new one.
class DoubleClicks {
 public:
  // The desktop's defaults: half a second, and 2 pixels on every side of the first press (a
  // square of 5 x 5).
  static constexpr double kTimeMs = 500;
  static constexpr std::int32_t kHalfSide = 2;

  // Whether a press of button at (x, y) at time (milliseconds) ends a double click.
  bool Second(TMouseButton button, std::int32_t x, std::int32_t y, double time);

 private:
  struct Press {
    TMouseButton button;
    std::int32_t x;
    std::int32_t y;
    double time;
  };
  std::optional<Press> first_;
};

}  // namespace melorin
