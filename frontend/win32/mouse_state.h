#pragma once

#include <windows.h>

#include <optional>

#include "mouse_buttons.h"

namespace melorin {

struct Pressed {
  TMouseButton button;
  TShiftState extra;
};

// The card's button for a press message; the second press of a double click comes with
// ssDouble. The X buttons have no card button.
std::optional<Pressed> PressOf(UINT message);

// The keys and buttons held during a mouse message, from its key flags and, for Alt, which
// the flags leave out, from the keyboard's state as the message was queued.
TShiftState GameShift(WPARAM keys);

}  // namespace melorin
