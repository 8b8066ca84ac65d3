#pragma once

#include <cstdint>
#include <functional>

namespace melorin {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and buttons held during a press, as bits.
using TShiftState = std::uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

class CardControl;

// A mouse press on a card; x and y are in the card's own coordinates. The turn rules read only
// the sender, yet every front end hands over the whole press, the shift state with its keys,
// held buttons and ssDouble included: a card control's handler is the platform's mouse event,
// whatever it reads of it, and a front end's mouse table is checked by what reaches it.
using TMouseEvent = std::function<void(CardControl& Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;

}  // namespace melorin
