#pragma once

#include <gtest/gtest.h>

#include "board_checks.h"

namespace melorin::testing {

// The second press of a double click reaches a face-down neighbour as a press. Window is a
// front end's GameWindow: its game, and its DoubleClick(first, second) in client points.
template <class Window>
void CheckDoubleClickEndingOnANeighbourOpensBoth(Window& game) {
  CardControl* first = CoverAt(game.game, 50, 100);
  CardControl* second = CoverAt(game.game, 100, 100);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  game.DoubleClick({98, 120}, {101, 120});
  EXPECT_EQ(game.game.OpenCount, 2);
  EXPECT_FALSE(first->Visible());
  EXPECT_FALSE(second->Visible());
}

}  // namespace melorin::testing
