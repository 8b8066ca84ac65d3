#pragma once

#include <QPoint>
#include <vector>

#include "card_control.h"
#include "client_pixels.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

namespace melorin::testing {

// The main window and its game, put together and started the way the program
// does it, and driven through the window system like a player's mouse.
class GameWindow {
 public:
  // Builds the board from ravu/ in the working directory, any error box
  // included, then shows the window.
  void Start();

  // A press and release of button at a point of the client area.
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
  void Click(const CardControl& card, Qt::MouseButton button = Qt::LeftButton);
  // The two presses of a double click, the second at second.
  void DoubleClick(QPoint first, QPoint second);

  // The client area as drawn.
  ClientPixels Grab();

  // Whether each card of the window is shown, in the order they were made.
  std::vector<bool> CardVisibility() const;

  TForm window;
  ClockRandom random;
  TForm1 game{window, random};
};

// The middle of a card's cell.
QPoint Centre(const CardControl& card);

}  // namespace melorin::testing
