#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "board_checks.h"
#include "box_closer.h"
#include "filled_area.h"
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

// Fails unless every pixel of the rectangle has the colour.
::testing::AssertionResult Filled(const Pixels& pixels, const RECT& area, std::uint32_t colour) {
  return FilledWith([&](int x, int y) { return pixels.At(x, y); }, area.left, area.top, area.right,
                    area.bottom, colour);
}

RECT Cell(const CardControl& card) {
  return {card.Left(), card.Top(), card.Left() + 50, card.Top() + 50};
}

RECT Shrunk(RECT rect, int right, int bottom) {
  return {rect.left, rect.top, rect.right - right, rect.bottom - bottom};
}

class DrawingTest : public ::testing::Test {
 protected:
  PictureFiles files;
  GameWindow game;
};

TEST_F(DrawingTest, FullSizeCoversHideTheWholeBoardAndAnOpenCardShowsItsFace) {
  files.WriteBoard();
  game.Start();
  Pixels shown = game.Grab();
  ASSERT_EQ(shown.width, 300);
  ASSERT_EQ(shown.height, 300);
  EXPECT_TRUE(Filled(shown, {0, 0, 300, 300}, kCoverColour));

  CardControl& cover = *game.game.Covers[4];
  game.Click(cover);
  // Only the card's cell is painted again.
  RECT dirty;
  ASSERT_TRUE(GetUpdateRect(game.Handle(), &dirty, FALSE));
  const RECT cell = Cell(cover);
  EXPECT_TRUE(EqualRect(&dirty, &cell));
  shown = game.Grab();
  EXPECT_TRUE(Filled(shown, Cell(cover), FaceColour(4)));
  for (int i = 1; i <= 36; ++i) {
    if (i != 4) {
      EXPECT_TRUE(Filled(shown, Cell(*game.game.Covers[i]), kCoverColour)) << i;
    }
  }
}

// Only the top-left 50 x 40 of a 60 x 40 face show, and the window's background below it.
TEST_F(DrawingTest, AWideShortFaceIsClippedAndLeavesTheBackgroundBelowIt) {
  files.WriteBoard();
  files.WritePicture("1.bmp", 60, 40, 0xE0E000);
  game.Start();
  game.Click(*game.game.Covers[1]);
  game.Click(*game.game.Covers[19]);
  const Pixels shown = game.Grab();
  for (const int i : {1, 19}) {
    const RECT cell = Cell(*game.game.Covers[i]);
    EXPECT_TRUE(Filled(shown, Shrunk(cell, 0, 10), 0xE0E000)) << i;
    EXPECT_TRUE(Filled(shown, {cell.left, cell.top + 40, cell.right, cell.bottom}, ButtonFace()))
        << i;
  }
}

TEST_F(DrawingTest, ANarrowCoverShowsTheFaceInItsRightColumns) {
  files.WriteBoard();
  files.WritePicture("def.bmp", 40, 50, kCoverColour);
  game.Start();
  const Pixels shown = game.Grab();
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *game.game.Covers[i];
    const RECT cell = Cell(cover);
    EXPECT_TRUE(Filled(shown, Shrunk(cell, 10, 0), kCoverColour)) << i;
    EXPECT_TRUE(Filled(shown, {cell.left + 40, cell.top, cell.right, cell.bottom},
                       FaceColour(cover.PairNumber)))
        << i;
  }
}

// Rows of a picture stay in their order and columns in theirs: a face whose every pixel has
// its own colour is drawn exactly as stored.
TEST_F(DrawingTest, AFaceIsDrawnPixelForPixelAsStored) {
  files.WriteBoard();
  std::vector<std::uint32_t> gradient;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x)
      gradient.push_back(static_cast<std::uint32_t>(x * 5 << 16 | y * 5 << 8 | 0x80));
  }
  files.WriteBytes("2.bmp", bmpwriter::Build(bmpwriter::DirectColour(gradient, 50, 50, 24)));
  game.Start();
  const CardControl& cover = *game.game.Covers[2];
  game.Click(cover);
  const Pixels shown = game.Grab();
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      ASSERT_EQ(shown.At(cover.Left() + x, cover.Top() + y), gradient[y * 50 + x])
          << "at (" << x << ", " << y << ")";
    }
  }
}

// After face 7 fails, faces 1 to 6 and their twins lie face up at their first places; the
// card made for face 7 and every empty cell show the background.
TEST_F(DrawingTest, AFailedFaceLeavesTheBackgroundWhereNoPictureWasLoaded) {
  files.WriteBoard();
  files.WriteBytes("7.bmp", {'B', 'M'});
  BoxCloser closer;
  game.Start();
  ASSERT_EQ(closer.Seen().size(), 1u);
  const Pixels shown = game.Grab();
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const std::uint32_t expected = ColourAfterFaceSevenFails(column, row, ButtonFace());
      const RECT cell{50 * column, 50 * row, 50 * column + 50, 50 * row + 50};
      EXPECT_TRUE(Filled(shown, cell, expected)) << column << ", " << row;
    }
  }
}

}  // namespace
}  // namespace melorin::testing
