#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "board_checks.h"
#include "box_closer.h"
#include "filled_area.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

constexpr QRgb kButtonFace = 0x8899AA;

// The application palette for as long as it lives: the button colour apart
// from every other background Qt could paint.
class DistinctPalette {
 public:
  DistinctPalette() {
    QPalette palette = previous_;
    palette.setColor(QPalette::Button, QColor(kButtonFace));
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(palette);
  }
  ~DistinctPalette() { QApplication::setPalette(previous_); }

 private:
  QPalette previous_ = QApplication::palette();
};

// Pictures of known colours, and a window made under the distinct palette.
class DrawingTest : public ::testing::Test {
 protected:
  // Fails unless every pixel of the rectangle has the colour.
  static ::testing::AssertionResult Filled(const QImage& image, const QRect& area, QRgb colour) {
    return FilledWith([&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }, area.left(),
                      area.top(), area.right() + 1, area.bottom() + 1, colour);
  }

  static QRect Cell(const CardControl& card) { return {card.Left(), card.Top(), 50, 50}; }

  DistinctPalette palette;
  PictureFiles folder;
  GameWindow game;
};

TEST_F(DrawingTest, FullSizeCoversHideTheWholeBoardAndAnOpenCardShowsItsFace) {
  folder.WriteBoard();
  game.Start();
  EXPECT_TRUE(Filled(game.Grab(), {0, 0, 300, 300}, kCoverColour));
  CardControl& cover = *game.game.Covers[4];
  game.Click(cover);
  const QImage shown = game.Grab();
  EXPECT_TRUE(Filled(shown, Cell(cover), FaceColour(4)));
  // The others are still face down.
  for (int i = 1; i <= 36; ++i) {
    if (i != 4) {
      EXPECT_TRUE(Filled(shown, Cell(*game.game.Covers[i]), kCoverColour)) << i;
    }
  }
}

// Only the top-left 50 x 40 of a 60 x 40 face show, and the window's
// background below it.
TEST_F(DrawingTest, AWideShortFaceIsClippedAndLeavesTheBackgroundBelowIt) {
  folder.WriteBoard();
  folder.WritePicture("1.bmp", 60, 40, 0xE0E000);
  game.Start();
  game.Click(*game.game.Covers[1]);
  game.Click(*game.game.Covers[19]);
  const QImage shown = game.Grab();
  for (const int i : {1, 19}) {
    const QRect cell = Cell(*game.game.Covers[i]);
    EXPECT_TRUE(Filled(shown, cell.adjusted(0, 0, 0, -10), 0xE0E000)) << i;
    EXPECT_TRUE(Filled(shown, cell.adjusted(0, 40, 0, 0), kButtonFace)) << i;
  }
}

TEST_F(DrawingTest, ANarrowCoverShowsTheFaceInItsRightColumns) {
  folder.WriteBoard();
  folder.WritePicture("def.bmp", 40, 50, kCoverColour);
  game.Start();
  const QImage shown = game.Grab();
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *game.game.Covers[i];
    const QRect cell = Cell(cover);
    EXPECT_TRUE(Filled(shown, cell.adjusted(0, 0, -10, 0), kCoverColour)) << i;
    EXPECT_TRUE(Filled(shown, cell.adjusted(40, 0, 0, 0), FaceColour(cover.PairNumber))) << i;
  }
}

// A cover made from an empty file shows nothing of its own but still takes
// the presses on its cell.
TEST_F(DrawingTest, AnEmptyCoverShowsTheWholeFaceAndStillTakesPresses) {
  folder.WriteBoard();
  folder.WriteBytes("def.bmp", {});
  game.Start();
  const QImage shown = game.Grab();
  for (int i = 1; i <= 36; ++i) {
    const CardControl& cover = *game.game.Covers[i];
    EXPECT_TRUE(Filled(shown, Cell(cover), FaceColour(cover.PairNumber))) << i;
  }
  game.Click(*game.game.Covers[2]);
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_FALSE(game.game.Covers[2]->Visible());
}

// After face 7 fails, faces 1 to 6 and their twins lie face up at their first
// places; the card made for face 7 and every empty cell show the background.
TEST_F(DrawingTest, AFailedFaceLeavesTheBackgroundWhereNoPictureWasLoaded) {
  folder.WriteBoard();
  folder.WriteBytes("7.bmp", {'B', 'M'});
  BoxCloser closer;
  game.Start();
  ASSERT_EQ(closer.Seen().size(), 1u);
  const QImage shown = game.Grab();
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const QRgb expected = ColourAfterFaceSevenFails(column, row, kButtonFace);
      EXPECT_TRUE(Filled(shown, {50 * column, 50 * row, 50, 50}, expected))
          << column << ", " << row;
    }
  }
}

}  // namespace
}  // namespace melorin::testing
