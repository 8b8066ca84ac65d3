#pragma once

#include <QMouseEvent>
#include <optional>

#include "mouse_buttons.h"

namespace melorin {

// The card's button for a Qt button; none for the buttons past the middle one.
std::optional<TMouseButton> GameButton(Qt::MouseButton button);

// The keys and buttons held during the event.
TShiftState GameShift(const QMouseEvent& event);

}  // namespace melorin
