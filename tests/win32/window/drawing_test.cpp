#include <gtest/gtest.h>

#include "box_closer.h"
#include "drawing_checks.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// The window's background colour, as 0xRRGGBB.
std::uint32_t ButtonFace() {
  const COLORREF colour = GetSysColor(COLOR_BTNFACE);
  return static_cast<std::uint32_t>(GetRValue(colour)) << 16 |
         static_cast<std::uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
}

class DrawingTest : public ::testing::Test {
 protected:
  PictureFiles folder;
  GameWindow game;
};

MELORIN_DRAWING_TESTS(DrawingTest, ButtonFace(), BoxCloser)

// Only the card's cell is painted again when it opens.
TEST_F(DrawingTest, OpeningACardRepaintsOnlyItsCell) {
  folder.WriteBoard();
  game.Start();
  UpdateWindow(game.Handle());  // the first paint done, nothing is left to repaint
  CardControl& cover = *game.game.Covers[4];
  game.Click(cover);
  RECT dirty;
  ASSERT_TRUE(GetUpdateRect(game.Handle(), &dirty, FALSE));
  const RECT cell{cover.Left(), cover.Top(), cover.Left() + 50, cover.Top() + 50};
  EXPECT_TRUE(EqualRect(&dirty, &cell));
}

}  // namespace
}  // namespace melorin::testing
