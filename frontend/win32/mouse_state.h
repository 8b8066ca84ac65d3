#pragma once

#include <windows.h>

#include "card_control.h"

namespace melorin {

// The keys and buttons held during a mouse message, from its key flags and, for Alt, which
// the flags leave out, from the keyboard's state as the message was queued.
TShiftState GameShift(WPARAM keys);

}  // namespace melorin
