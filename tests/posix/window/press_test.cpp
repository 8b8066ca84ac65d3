#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "board_state.h"
#include "box_closer.h"
#include "game_window.h"
#include "picture_files.h"
#include "press_checks.h"

namespace melorin::testing {
namespace {

using PressTest = StartedBoard<GameWindow>;

// The three buttons of a mouse all turn a card over; further ones do nothing.
TEST_F(PressTest, LeftRightAndMiddlePressesOpenTheCardUnderThePointer) {
  const struct {
    Qt::MouseButton button;
    int opened;
  } cases[] = {
      {Qt::LeftButton, 1}, {Qt::RightButton, 1},   {Qt::MiddleButton, 1},
      {Qt::BackButton, 0}, {Qt::ForwardButton, 0},
  };
  CheckEachButtonOpensItsCardOrNothing(game, cases);
}

TEST_F(PressTest, APressOnAnOpenCardChangesNothing) {
  CardControl& cover = *game.game.Covers[5];
  game.Click(cover);
  ASSERT_EQ(game.game.FirstOpen, &cover);
  game.Click(cover, Qt::RightButton);
  game.Click(cover);
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{5});
}

// Presses of other buttons while the left one is still held on the card it just
// opened land on its face: they count nothing and pair nothing.
TEST_F(PressTest, PressesWhileTheLeftButtonIsHeldOnAnOpenedCoverCountNothing) {
  CardControl& cover = *game.game.Covers[7];
  QWindow* window = game.window.windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, Centre(cover));
  QTest::mousePress(window, Qt::RightButton, {}, Centre(cover));
  QTest::mousePress(window, Qt::MiddleButton, {}, Centre(cover));
  QTest::mouseRelease(window, Qt::MiddleButton, {}, Centre(cover));
  QTest::mouseRelease(window, Qt::RightButton, {}, Centre(cover));
  QTest::mouseRelease(window, Qt::LeftButton, {}, Centre(cover));
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(game.game.PairsFound, 0);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{7});
}

TEST_F(PressTest, ADoubleClickOpensOneCardAndCountsOne) {
  CardControl& cover = *game.game.Covers[9];
  QTest::mouseDClick(game.window.windowHandle(), Qt::LeftButton, {}, Centre(cover));
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{9});
}

TEST_F(PressTest, ADoubleClickEndingOnANeighbourOpensBoth) {
  CheckDoubleClickEndingOnANeighbourOpensBoth(game);
}

}  // namespace
}  // namespace melorin::testing
