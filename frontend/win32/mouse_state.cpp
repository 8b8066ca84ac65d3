#include "mouse_state.h"

namespace melorin {

std::optional<Pressed> PressOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return Pressed{TMouseButton::mbLeft, 0};
    case WM_LBUTTONDBLCLK:
      return Pressed{TMouseButton::mbLeft, ssDouble};
    case WM_RBUTTONDOWN:
      return Pressed{TMouseButton::mbRight, 0};
    case WM_RBUTTONDBLCLK:
      return Pressed{TMouseButton::mbRight, ssDouble};
    case WM_MBUTTONDOWN:
      return Pressed{TMouseButton::mbMiddle, 0};
    case WM_MBUTTONDBLCLK:
      return Pressed{TMouseButton::mbMiddle, ssDouble};
    default:
      return std::nullopt;
  }
}

TShiftState GameShift(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

}  // namespace melorin
