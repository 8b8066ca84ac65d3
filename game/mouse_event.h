#pragma once

#include <cstdint>
#include <functional>

#include "mouse_buttons.h"

namespace melorin {

class CardControl;

// A mouse press on a card; x and y are in the card's own coordinates. It keeps all five
// arguments of the press although the turn rules read only the sender: a handler of any
// card control has this shape.
using TMouseEvent = std::function<void(CardControl& Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;

}  // namespace melorin
