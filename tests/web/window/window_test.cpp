#include <gtest/gtest.h>

#include <filesystem>

#include "board_checks.h"
#include "drawing_checks.h"
#include "form1.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

TEST(WebWindowTest, StartShowsABoardOf300By300CoversAndThenLetsThePointerIn) {
  PictureFiles folder;
  folder.WriteBoard();
  GameWindow game;
  game.Start();
  const ClientPixels shown = game.Grab();
  ASSERT_EQ(shown.width, 300);
  ASSERT_EQ(shown.height, 300);
  EXPECT_TRUE(Filled(shown, {0, 0, 300, 300}, kCoverColour));
  EXPECT_TRUE(Page().boardShown);
  EXPECT_TRUE(Page().started);
  EXPECT_FALSE(Page().startFailed);
  EXPECT_TRUE(Page().boxes.empty());
}

// An error at start is shown before the board: the page's board is still hidden behind it, and
// the page has heard of the failed start as the box opens.
TEST(WebWindowTest, AFailureAtStartShowsTheErrorBoxBeforeTheBoard) {
  PictureFiles folder;
  GameWindow game;
  game.Start();
  ASSERT_EQ(Page().boxes.size(), 1u);
  const SeenBox& box = Page().boxes[0];
  EXPECT_EQ(box.kind, "error");
  EXPECT_EQ(box.caption, "melorin");
  EXPECT_EQ(box.text, "Cannot open file \"file://" +
                          (std::filesystem::path(folder.Path()) / "ravu/1.bmp").string() +
                          "\". Not Found.");
  EXPECT_FALSE(box.boardShown);
  EXPECT_TRUE(box.startFailed);
  EXPECT_TRUE(Page().boardShown);
  EXPECT_TRUE(Page().started);
}

TEST(WebWindowTest, FindingEveryPairEndsInTheWinBoxAndAFaceDownNewGame) {
  PictureFiles folder;
  folder.WriteBoard();
  GameWindow game;
  game.Start();
  // Covers[k] and Covers[k + 18] lie on the two faces of pair k.
  for (int pair = 1; pair <= 18; ++pair) {
    game.Click(*game.game.Covers[pair]);
    game.Click(*game.game.Covers[pair + 18], 2);
  }
  ASSERT_EQ(Page().boxes.size(), 1u);
  const SeenBox& box = Page().boxes[0];
  EXPECT_EQ(box.kind, "information");
  EXPECT_EQ(box.caption, "Information");
  EXPECT_EQ(box.text, WinMessage(36));
  EXPECT_FALSE(box.startFailed);
  ExpectFreshGame(game.game, game.CardVisibility());
  EXPECT_TRUE(Filled(game.Grab(), {0, 0, 300, 300}, kCoverColour));
}

}  // namespace
}  // namespace melorin::testing
