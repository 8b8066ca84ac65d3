#include "mouse_state.h"

#include <cstdlib>

namespace melorin {

std::optional<TMouseButton> GameButton(int button) {
  switch (button) {
    case 0:
      return TMouseButton::mbLeft;
    case 1:
      return TMouseButton::mbMiddle;
    case 2:
      return TMouseButton::mbRight;
    default:
      return std::nullopt;
  }
}

TShiftState GameShift(int buttons, int keys) {
  TShiftState shift = 0;
  if (keys & 1) shift |= ssShift;
  if (keys & 2) shift |= ssAlt;
  if (keys & 4) shift |= ssCtrl;
  if (buttons & 1) shift |= ssLeft;
  if (buttons & 2) shift |= ssRight;
  if (buttons & 4) shift |= ssMiddle;
  return shift;
}

bool DoubleClicks::Second(TMouseButton button, std::int32_t x, std::int32_t y, double time) {
  const bool second = first_ && first_->button == button && time - first_->time <= kTimeMs &&
                      std::abs(x - first_->x) <= kHalfSide && std::abs(y - first_->y) <= kHalfSide;
  if (second) {
    first_.reset();
  } else {
    first_ = Press{button, x, y, time};
  }
  return second;
}

}  // namespace melorin
