#include <gtest/gtest.h>

#include "game_window.h"
#include "picture_files.h"
#include "press_checks.h"

namespace melorin::testing {
namespace {

using PressTest = StartedBoard<GameWindow>;

// A mouse's left, middle and right buttons (a finger's or a pen's tap is a left press) turn a
// card over; its back and forward buttons do nothing.
TEST_F(PressTest, LeftRightAndMiddlePressesOpenTheCardUnderThePointer) {
  const struct {
    int button;
    int opened;
  } cases[] = {{0, 1}, {2, 1}, {1, 1}, {3, 0}, {4, 0}};
  CheckEachButtonOpensItsCardOrNothing(game, cases);
}

TEST_F(PressTest, TheSecondPressOfADoubleClickLandsOnTheOpenedFace) {
  const CardControl& cover = *game.game.Covers[3];
  game.DoubleClick(Centre(cover), Centre(cover));
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
}

TEST_F(PressTest, ADoubleClickEndingOnANeighbourOpensBoth) {
  CheckDoubleClickEndingOnANeighbourOpensBoth(game);
}

// While the left button is held the card it went down on keeps the mouse, as on the desktop:
// a right press elsewhere lands on that card, now face up, and opens nothing.
TEST_F(PressTest, PressesWhileTheLeftButtonIsHeldGoToTheCardItWentDownOn) {
  const CardControl& first = *game.game.Covers[1];
  const CardControl& other = *game.game.Covers[2];
  game.window.Press(0, 1, 0, Centre(first).x, Centre(first).y, 0);
  game.window.Press(2, 3, 0, Centre(other).x, Centre(other).y, 5000);
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_TRUE(other.Visible());
  game.window.Release(2);
  game.window.Release(0);
  game.window.Press(2, 2, 0, Centre(other).x, Centre(other).y, 10000);
  EXPECT_EQ(game.game.OpenCount, 2);
}

// A lost capture ends the hold as a release does.
TEST_F(PressTest, ALostCaptureLetsPressesGoByPositionAgain) {
  const CardControl& first = *game.game.Covers[1];
  const CardControl& other = *game.game.Covers[2];
  game.window.Press(0, 1, 0, Centre(first).x, Centre(first).y, 0);
  game.window.CaptureLost();
  game.window.Press(2, 3, 0, Centre(other).x, Centre(other).y, 5000);
  EXPECT_EQ(game.game.OpenCount, 2);
  EXPECT_FALSE(other.Visible());
}

}  // namespace
}  // namespace melorin::testing
