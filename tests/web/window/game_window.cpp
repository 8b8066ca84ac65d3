/*
 * Drives the window as the page would: presses and releases run inside the application's guard,
 * each followed by a paint, so Grab sees the result at once. Time is a counter that moves only in
 * Click and DoubleClick, which keeps double-click timing independent of the real clock.
 */
#include "game_window.h"

#include "application_base.h"
#include "board_checks.h"

namespace melorin::testing {

namespace {

// The bit of event.buttons for a DOM button number.
int HeldBit(int button) {
  // Middle and right swap places: button 1 holds bit 4 and button 2 holds bit 2. The button must
  // be 0 to 4.
  constexpr int kBits[] = {1, 4, 2, 8, 16};
  return kBits[button];
}

}  // namespace

void GameWindow::Start() { StartGame(application, game, window); }

void GameWindow::Press(Point at, int button) {
  application.Guard([&] { window.Press(button, HeldBit(button), 0, at.x, at.y, time_); });
  window.Paint();
}

void GameWindow::Release(int button) {
  application.Guard([&] { window.Release(button); });
  window.Paint();
}

void GameWindow::Click(Point at, int button) {
  // Ten seconds is far past the 500 ms double-click limit, so separate clicks never pair up.
  time_ += 10000;
  Press(at, button);
  Release(button);
}

void GameWindow::Click(const CardControl& card, int button) { Click(Centre(card), button); }

void GameWindow::DoubleClick(Point first, Point second) {
  time_ += 10000;
  Press(first, 0);
  Release(0);
  time_ += 100;
  Press(second, 0);
  Release(0);
}

std::vector<bool> GameWindow::CardVisibility() const {
  return melorin::testing::CardVisibility(window.Controls());
}

Point Centre(const CardControl& card) { return {card.Left() + 25, card.Top() + 25}; }

std::vector<SeenBox> BoxCloser::Seen() const {
  const std::vector<SeenBox>& boxes = Page().boxes;
  // Skips the boxes that were already recorded when the closer was made.
  return {boxes.begin() + static_cast<std::ptrdiff_t>(first_), boxes.end()};
}

}  // namespace melorin::testing
