#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "board_checks.h"
#include "broken_starts.h"
#include "picture_files.h"

namespace melorin::testing {

// What the tests of the error box and of the win box check alike in every front end's window.
// The boxes themselves, how the front end sees and closes them and the words they show, stay with
// the front end's tests. Window is the front end's GameWindow: its window and game, Start(),
// Click(point or card, button), DoubleClick(first, second) and CardVisibility(); a Button is a
// mouse button in the front end's own terms.

// A start from a broken picture folder: the folder laid out with the fault, and the window, not
// yet started.
template <class Window>
struct BrokenStartWindow {
  explicit BrokenStartWindow(const BrokenStartCase& fault) : broken(fault) {
    broken.prepare(folder);
  }

  // Once the start has stopped: the window holds the cards built so far and no cover, and no
  // press changes anything, one on every cell by each of buttons in turn; closer, the front
  // end's closer of boxes, has still seen one box only.
  template <class Closer, class Button>
  void ExpectTheBuiltCardsIgnoreEveryPress(const Closer& closer,
                                           std::initializer_list<Button> buttons) {
    EXPECT_EQ(game.window.Controls().Controls().size(), broken.cards);
    EXPECT_EQ(game.game.Covers[1], nullptr);
    std::size_t press = 0;
    for (int y = 25; y < 300; y += 50) {
      for (int x = 25; x < 300; x += 50) {
        game.Click({x, y}, buttons.begin()[press++ % buttons.size()]);
      }
    }
    EXPECT_EQ(game.CardVisibility(), std::vector<bool>(broken.cards, true));
    EXPECT_EQ(game.game.OpenCount, 0);
    EXPECT_EQ(closer.Seen().size(), 1u);
  }

  const BrokenStartCase& broken;
  PictureFiles folder;
  Window game;
};

// A game on a full board, started, in which every pair is found at the first try.
template <class Window>
struct WholeGameWindow {
  WholeGameWindow() {
    folder.WriteBoard();
    game.Start();
  }

  // The first card of each pair by a double click, the second by the right or the middle button,
  // the last pair's by the left one.
  template <class Button>
  void FindEveryPair(Button left, Button right, Button middle) {
    // Covers[k] and Covers[k + 18] lie on the two faces of pair k.
    for (int pair = 1; pair <= 18; ++pair) {
      const CardControl& first = *game.game.Covers[pair];
      const int x = first.Left() + 25;
      const int y = first.Top() + 25;
      game.DoubleClick({x, y}, {x, y});
      game.Click(*game.game.Covers[pair + 18], pair == 18 ? left : pair % 2 == 0 ? right : middle);
    }
  }

  // For the front end's closer to call while the win box is open.
  void NoteTheBoardWhileTheBoxIsOpen() {
    countWhileOpen = game.game.OpenCount;
    visibleWhileOpen = game.CardVisibility();
  }

  // The win box came over the count of 36 and every face up; once it was closed, a face-down new
  // game lies out and a press plays it.
  void ExpectEveryFaceUpUnderTheBoxThenANewGame() {
    EXPECT_EQ(countWhileOpen, 36);
    EXPECT_EQ(visibleWhileOpen, AllFacesUp());
    ExpectFreshGame(game.game, game.CardVisibility());
    game.Click(*game.game.Covers[7]);
    EXPECT_EQ(game.game.OpenCount, 1);
    EXPECT_FALSE(game.game.Covers[7]->Visible());
  }

  PictureFiles folder;
  Window game;
  int countWhileOpen = -1;
  std::vector<bool> visibleWhileOpen;
};

}  // namespace melorin::testing
