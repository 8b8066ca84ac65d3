/*
 * Checks which rectangles a card asks its surface to repaint when it is hidden, shown, moved or
 * given a picture. The surface records the requests in order, and the tests compare the whole
 * list, so a surplus request fails as surely as a lacking one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphic_controls.h"
#include "picture_files.h"
#include "recording_canvas.h"

namespace melorin::testing {
namespace {

using Rects = std::vector<TRect>;

// A 50 x 50 card at (100, 50), and the requests to repaint that follow.
class InvalidationTest : public ::testing::Test {
 protected:
  InvalidationTest() {
    card.SetLeft(100);
    card.SetTop(50);
    card.SetWidth(50);
    card.SetHeight(50);
    // Placing the card makes requests of its own, which must not count in the tests.
    surface.invalidated.clear();
  }

  // Members are built in this order: the controls need the surface, and the card comes from the
  // controls.
  RecordingSurface surface;
  GraphicControls controls{surface};
  TCloseImage& card = controls.Place();
};

TEST_F(InvalidationTest, HidingOrShowingRepaintsTheCardsRectangleOnly) {
  card.SetVisible(false);
  EXPECT_EQ(surface.invalidated, (Rects{{100, 50, 150, 100}}));
  // Hiding a hidden card adds no request, so the list grows only when it is shown again.
  card.SetVisible(false);
  card.SetVisible(true);
  EXPECT_EQ(surface.invalidated, (Rects{{100, 50, 150, 100}, {100, 50, 150, 100}}));
}

TEST_F(InvalidationTest, MovingRepaintsTheOldAndTheNewRectangle) {
  card.SetLeft(0);
  card.SetTop(250);
  // Setting the same top again adds nothing: two real moves give four rectangles.
  card.SetTop(250);
  EXPECT_EQ(surface.invalidated, (Rects{
                                     {100, 50, 150, 100},
                                     {0, 50, 50, 100},
                                     {0, 50, 50, 100},
                                     {0, 250, 50, 300},
                                 }));
}

// Nothing of a hidden card is on the screen, so nothing needs repainting until
// it shows again, where it is then.
TEST_F(InvalidationTest, AHiddenCardMovesWithoutRepaints) {
  card.SetVisible(false);
  surface.invalidated.clear();
  card.SetLeft(200);
  card.SetTop(0);
  EXPECT_TRUE(surface.invalidated.empty());
  card.SetVisible(true);
  EXPECT_EQ(surface.invalidated, (Rects{{200, 0, 250, 50}}));
}

TEST_F(InvalidationTest, ANewPictureRepaintsTheCard) {
  PictureFiles files;
  files.WritePicture("p.bmp", 50, 50, 0x102030);
  card.GetPicture().LoadFromFile("ravu/p.bmp");
  EXPECT_EQ(surface.invalidated, (Rects{{100, 50, 150, 100}}));
}

}  // namespace
}  // namespace melorin::testing
