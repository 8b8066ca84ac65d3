#pragma once

#include <gtest/gtest.h>

#include "board_checks.h"
#include "picture_files.h"

namespace melorin::testing {

// The press tests' fixture: Window, a front end's GameWindow, started on a board of full-size
// pictures.
template <class Window>
class StartedBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WriteBoard();
    game.Start();
  }

  PictureFiles folder;
  Window game;
};

// Presses each case's button once on a face-down cover, in turn: a case opens 1 card or 0.
// Cases is a table of {button, opened} in the front end's own terms of a button.
template <class Window, class Cases>
void CheckEachButtonOpensItsCardOrNothing(Window& game, const Cases& cases) {
  int card = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "button " << ::testing::PrintToString(c.button));
    // Pairs 1, 2, ... lie under covers 1, 2, ...: no two of them match.
    CardControl& cover = *game.game.Covers[card];
    const int before = game.game.OpenCount;
    game.Click(cover, c.button);
    EXPECT_EQ(game.game.OpenCount, before + c.opened);
    EXPECT_EQ(cover.Visible(), c.opened == 0);
    card += c.opened;
  }
}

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
