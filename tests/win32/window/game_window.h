#pragma once

#include <windows.h>

#include <vector>

#include "application.h"
#include "card_control.h"
#include "client_pixels.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

namespace melorin::testing {

// The application object, the main window and its game, put together and started the way the
// program does it, and driven through the window procedure with the messages the system would
// send for a player's mouse.
class GameWindow {
 public:
  // Builds the board from ravu\ in the working directory, any error box included, then shows
  // the window.
  void Start();

  // The messages of a press and release of a button (1 left, 2 right, 3 middle, 4 and 5 the
  // X buttons) at a point of the client area, and of a double click with the left button.
  void Click(POINT at, int button = 1);
  void Click(const CardControl& card, int button = 1);
  void DoubleClick(POINT first, POINT second);
  // One message to the window procedure, its point given in client coordinates.
  void Send(UINT message, WPARAM keys, POINT at);

  // The client area as the window drew it, once every pending paint is done.
  ClientPixels Grab();

  // Whether each card of the window is shown, in the order they were made.
  std::vector<bool> CardVisibility() const;

  HWND Handle() const { return window.Handle(); }

  TApplication application;
  TForm window{application};
  ClockRandom random;
  TForm1 game{window, random};
};

// The middle of a card's cell.
POINT Centre(const CardControl& card);

}  // namespace melorin::testing
