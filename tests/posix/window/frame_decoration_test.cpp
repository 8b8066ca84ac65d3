#include "frame_decoration.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <vector>

#include "board_state.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// The main window with the frame it draws itself on Wayland, given to it here on the offscreen
// window system, before the game is built and shown as the program does it.
class FrameDecorationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WriteBoard();
    new FrameDecoration(framed.window);
    framed.Start();
  }

  // A point of the client area in the window's own coordinates, frame included.
  QPoint InWindow(QPoint client) const { return client + framed.window.contentsRect().topLeft(); }
  QWindow* Handle() { return framed.window.windowHandle(); }
  QPoint CloseButton() const {
    return {framed.window.width() - kBorder - kButtonMargin - kButtonWidth / 2,
            kBorder + kButtonMargin + kButtonHeight / 2};
  }

  static constexpr int kBorder = 3;
  static constexpr int kButtonMargin = 2;
  static constexpr int kButtonWidth = 16;
  static constexpr int kButtonHeight = 14;

  PictureFiles folder;
  GameWindow framed;
};

TEST_F(FrameDecorationTest, AFrameOf3PixelsAndA19PixelTitleBarLeavesTheClient300By300) {
  EXPECT_TRUE(framed.window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(framed.window.size(), QSize(306, 325));
  EXPECT_EQ(framed.window.contentsRect(), QRect(3, 22, 300, 300));
}

TEST_F(FrameDecorationTest, TheBoardIsDrawnInTheClientAreaAsInAWindowFramedBySystem) {
  GameWindow plain;
  plain.Start();
  const QImage inside = framed.window.grab(framed.window.contentsRect()).toImage();
  EXPECT_EQ(inside.convertToFormat(QImage::Format_RGB32),
            plain.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Near the card's bottom-right corner, where a press read without the frame's margins would
// fall on the next card.
TEST_F(FrameDecorationTest, APressOnTheBoardOpensTheCardUnderThePointer) {
  CardControl& cover = *framed.game.Covers[8];
  const QPoint corner(cover.Left() + TForm1::kCardSize - 3, cover.Top() + TForm1::kCardSize - 3);
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, InWindow(corner));
  EXPECT_EQ(framed.game.FirstOpen, &cover);
  EXPECT_EQ(HiddenCovers(framed.game), std::vector<int>{8});
}

TEST_F(FrameDecorationTest, APressOnTheFrameOpensNoCard) {
  for (const QPoint at : {QPoint(1, 150), QPoint(150, 10), QPoint(304, 150), QPoint(150, 323)}) {
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, at);
  }
  EXPECT_EQ(framed.game.OpenCount, 0);
  EXPECT_TRUE(HiddenCovers(framed.game).empty());
}

TEST_F(FrameDecorationTest, OnlyAClickOnTheCloseButtonClosesTheWindow) {
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(60, 12));
  QTest::mouseClick(Handle(), Qt::RightButton, {}, CloseButton());
  // Pressed on the button, let go beside it: a push button's way of changing one's mind.
  QTest::mousePress(Handle(), Qt::LeftButton, {}, CloseButton());
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, CloseButton() - QPoint(40, 0));
  ASSERT_TRUE(framed.window.isVisible());
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, CloseButton());
  EXPECT_FALSE(framed.window.isVisible());
}

}  // namespace
}  // namespace melorin::testing
