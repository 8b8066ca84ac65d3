#include <gtest/gtest.h>

#include "board_pixels.h"
#include "drawing_checks.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// The page paints where no card draws with the desktop's button face.
constexpr std::uint32_t kBackground = BoardPixels::kBackground & 0xFFFFFF;

class DrawingTest : public ::testing::Test {
 protected:
  PictureFiles folder;
  GameWindow game;
};

MELORIN_DRAWING_TESTS(DrawingTest, kBackground, BoxCloser)

// Only what changed goes to the canvas: opening a card puts its cell and nothing else, every
// pixel opaque.
TEST_F(DrawingTest, OpeningACardPutsOnlyItsCellOnTheCanvas) {
  folder.WriteBoard();
  game.Start();
  Page().puts.clear();
  const CardControl& cover = *game.game.Covers[9];
  game.Click(cover);
  EXPECT_EQ(Page().puts, std::vector<TRect>{Cell(cover)});
  EXPECT_TRUE(Page().opaque);
}

}  // namespace
}  // namespace melorin::testing
