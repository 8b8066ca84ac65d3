#pragma once

#include <cstdint>
#include <functional>

#include "mouse_buttons.h"

namespace melorin {

class CardControl;

// A mouse press on a card; x and y are in the card's own coordinates. The turn rules read only
// the sender, yet every front end hands over the whole press, the shift state with its keys,
// held buttons and ssDouble included: a card control's handler is the platform's mouse event,
// whatever it reads of it, and a front end's mouse table is checked by what reaches it.
using TMouseEvent = std::function<void(CardControl& Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;

}  // namespace melorin
