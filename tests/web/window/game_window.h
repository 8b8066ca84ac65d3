#pragma once

#include <cstdint>
#include <vector>

#include "application.h"
#include "card_control.h"
#include "client_pixels.h"
#include "clock_random.h"
#include "fake_page.h"
#include "form.h"
#include "form1.h"

namespace melorin::testing {

struct Point {
  std::int32_t x;
  std::int32_t y;
};

// The application, the window and the game, started as the module starts them, on a fresh page,
// and driven as the page drives them: each event inside the application's guard, then the paint
// the page runs once the event has been handled. Buttons are the DOM's numbers (0 left, 1 middle,
// 2 right, 3 back, 4 forward).
class GameWindow {
 public:
  GameWindow() { ResetPage(); }

  // Builds the board from ravu/ in the working directory, any error box included, shows the
  // window and lets the pointer in.
  void Start();

  // A press and release of button at a point of the board, long after the last one.
  void Click(Point at, int button = 0);
  void Click(const CardControl& card, int button = 0);
  // The two left clicks of a double click, the second at second.
  void DoubleClick(Point first, Point second);

  // The board as the page shows it.
  ClientPixels Grab() const { return Page().board; }

  std::vector<bool> CardVisibility() const;

  TApplication application;
  TForm window;
  ClockRandom random;
  TForm1 game{window, random};

 private:
  void Press(Point at, int button);
  void Release(int button);

  // The events' time in milliseconds.
  double time_ = 0;
};

// The middle of a card's cell.
Point Centre(const CardControl& card);

// Takes what the page's boxes show from the moment it is made, as the desktop's box closers
// do. The page's boxes close as soon as they open.
class BoxCloser {
 public:
  std::vector<SeenBox> Seen() const;

 private:
  std::size_t first_ = Page().boxes.size();
};

}  // namespace melorin::testing
