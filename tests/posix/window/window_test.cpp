#include <gtest/gtest.h>

#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

TEST(WindowTest, HasTheFixedSettingsOfTheGameWindow) {
  TForm window;
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Игра \"Мелорин\""));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
  // A title bar with a close button (and the window menu Qt adds to it), no
  // other button, and a frame.
  const Qt::WindowFlags wanted =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  EXPECT_EQ(flags & wanted, wanted);
  EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint |
                        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.backgroundRole(), QPalette::Button);
  // It paints its background itself, under the cards.
  EXPECT_TRUE(window.testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(window.windowIcon().availableSizes(), QList<QSize>{QSize(50, 50)});
  const QImage flower = window.windowIcon().pixmap(50, 50).toImage();
  EXPECT_TRUE(flower.pixelColor(25, 25).red() > 200 && flower.pixelColor(25, 25).green() > 150)
      << "a yellow centre";
  EXPECT_FALSE(window.isVisible());
}

// Started normally, the window opens at its corner with a board-sized client
// area that cannot be resized.
TEST(WindowTest, OpensAtItsCornerWithAFixedBoardSizedClientArea) {
  PictureFiles folder;
  folder.WriteBoard();
  GameWindow game;
  game.Start();
  EXPECT_EQ(game.window.frameGeometry().topLeft(), QPoint(192, 107));
  EXPECT_EQ(game.window.size(), QSize(300, 300));
  EXPECT_EQ(game.window.minimumSize(), QSize(300, 300));
  EXPECT_EQ(game.window.maximumSize(), QSize(300, 300));
  // The 72 cards are graphic controls of the window, not widgets of their own.
  EXPECT_EQ(game.window.Controls().Controls().size(), 72u);
  EXPECT_TRUE(game.window.findChildren<QWidget*>().isEmpty());
}

// The game's outer sizes lose the frame the game was made for, and the window
// stays where it is.
TEST(WindowTest, MapsTheGamesOuterSizeOntoTheClientArea) {
  const struct {
    int outerWidth, outerHeight;
    QSize client;
  } cases[] = {
      {306, 325, {300, 300}},
      {406, 225, {400, 200}},
      {6, 25, {0, 0}},
      {-10, 3, {0, 0}},
  };
  for (const auto& c : cases) {
    TForm window;
    window.show();
    const QPoint corner = window.frameGeometry().topLeft();
    window.SetWidth(c.outerWidth);
    window.SetHeight(c.outerHeight);
    EXPECT_EQ(window.size(), c.client) << c.outerWidth << " x " << c.outerHeight;
    EXPECT_EQ(window.frameGeometry().topLeft(), corner);
  }
}

}  // namespace
}  // namespace melorin::testing
