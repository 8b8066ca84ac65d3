#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_controls.h"
#include "picture_files.h"
#include "recording_canvas.h"

namespace melorin::testing {
namespace {

using Calls = std::vector<std::string>;

// A window's controls, painted onto a canvas that records what it is told.
class PaintingTest : public ::testing::Test {
 protected:
  // A control placed on the list at (left, top), 50 x 50, showing a width x
  // height picture of one colour; no picture at all when width is negative.
  TCloseImage& Card(int left, int top, int width, int height, std::uint32_t colour) {
    return Card(controls, left, top, width, height, colour);
  }
  TCloseImage& Card(GraphicControls& list, int left, int top, int width, int height,
                    std::uint32_t colour) {
    TCloseImage& card = list.Place();
    card.SetLeft(left);
    card.SetTop(top);
    card.SetWidth(50);
    card.SetHeight(50);
    if (width >= 0) {
      const std::string name = std::to_string(++files_) + ".bmp";
      files.WritePicture(name, width, height, colour);
      card.GetPicture().LoadFromFile("ravu/" + name);
    }
    return card;
  }

  Calls Paint(const TRect& dirty) {
    RecordingCanvas canvas;
    controls.Paint(canvas, dirty);
    return canvas.calls;
  }

  PictureFiles files;
  RecordingSurface surface;
  GraphicControls controls{surface};

 private:
  int files_ = 0;
};

// Later controls are drawn over earlier ones: a cover placed after its face is
// drawn after it, and a hidden one not at all.
TEST_F(PaintingTest, PaintsTheBackgroundThenTheVisibleControlsBottomToTop) {
  Card(50, 0, 50, 50, 0xAA0000);
  Card(0, 0, 50, 50, 0xBB0000);
  TCloseImage& cover = Card(50, 0, 50, 50, 0x0000CC);
  EXPECT_EQ(Paint({0, 0, 300, 300}), (Calls{
                                         "fill 0,0-300,300",
                                         "draw aa0000 0,0-50,50 at 50,0",
                                         "draw bb0000 0,0-50,50 at 0,0",
                                         "draw 0000cc 0,0-50,50 at 50,0",
                                     }));
  cover.SetVisible(false);
  EXPECT_EQ(Paint({0, 0, 300, 300}), (Calls{
                                         "fill 0,0-300,300",
                                         "draw aa0000 0,0-50,50 at 50,0",
                                         "draw bb0000 0,0-50,50 at 0,0",
                                     }));
}

// Only controls that meet the dirty rectangle are drawn, and only the part of
// them inside it.
TEST_F(PaintingTest, DrawsOnlyWhatLiesInTheDirtyRectangle) {
  Card(0, 0, 50, 50, 0x110000);
  Card(50, 0, 50, 50, 0x220000);
  Card(0, 50, 50, 50, 0x330000);
  EXPECT_EQ(Paint({40, 10, 60, 20}), (Calls{
                                         "fill 40,10-60,20",
                                         "draw 110000 40,10-50,20 at 40,10",
                                         "draw 220000 0,10-10,20 at 50,10",
                                     }));
  EXPECT_EQ(Paint({100, 100, 300, 300}), (Calls{"fill 100,100-300,300"}));
  EXPECT_EQ(Paint({10, 10, 10, 40}), Calls{});
}

// A picture is drawn unscaled from the card's corner and cut at the card's
// edges; where it does not reach, the card draws nothing.
TEST_F(PaintingTest, APictureIsClippedToItsCardAndLeavesWhatItDoesNotReach) {
  const struct {
    const char* name;
    int width;
    int height;
    Calls drawn;
  } cases[] = {
      {"full size", 50, 50, {"draw 123456 0,0-50,50 at 100,50"}},
      {"wide and short", 60, 40, {"draw 123456 0,0-50,40 at 100,50"}},
      {"narrow", 40, 50, {"draw 123456 0,0-40,50 at 100,50"}},
      {"larger both ways", 80, 70, {"draw 123456 0,0-50,50 at 100,50"}},
      {"one pixel", 1, 1, {"draw 123456 0,0-1,1 at 100,50"}},
      {"empty", 0, 0, {}},
      {"none", -1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphicControls single(surface);
    Card(single, 100, 50, c.width, c.height, 0x123456);
    RecordingCanvas canvas;
    single.Paint(canvas, {0, 0, 300, 300});
    Calls expected{"fill 0,0-300,300"};
    expected.insert(expected.end(), c.drawn.begin(), c.drawn.end());
    EXPECT_EQ(canvas.calls, expected);
  }
}

// Under a narrow cover the rest of the cell shows the face, and under a short
// face the window's background.
TEST_F(PaintingTest, ASmallCoverLetsTheFaceBeneathShow) {
  Card(0, 0, 60, 40, 0xFACE00);
  Card(0, 0, 40, 50, 0xC0BE00);
  EXPECT_EQ(Paint({0, 0, 50, 50}), (Calls{
                                       "fill 0,0-50,50",
                                       "draw face00 0,0-50,40 at 0,0",
                                       "draw c0be00 0,0-40,50 at 0,0",
                                   }));
}

}  // namespace
}  // namespace melorin::testing
