#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphic_controls.h"
#include "recording_canvas.h"

namespace melorin::testing {
namespace {

// One press as a handler saw it.
struct Press {
  std::string control;
  TMouseButton button;
  TShiftState shift;
  std::int32_t x;
  std::int32_t y;

  friend bool operator==(const Press& a, const Press& b) {
    return a.control == b.control && a.button == b.button && a.shift == b.shift && a.x == b.x &&
           a.y == b.y;
  }
  friend std::ostream& operator<<(std::ostream& out, const Press& p) {
    return out << p.control << " button " << static_cast<int>(p.button) << " shift " << p.shift
               << " at " << p.x << "," << p.y;
  }
};

// Two cells: a face at (0, 0) with a cover over it that hides itself when
// pressed, as a card opens, and a second cover alone at (50, 0).
class PressesTest : public ::testing::Test {
 protected:
  PressesTest() {
    Place(face, 0, 0);
    Place(cover, 0, 0);
    Place(neighbour, 50, 0);
    Listen(cover, "cover", true);
    Listen(neighbour, "neighbour", false);
  }

  void Place(TCloseImage& card, int left, int top) {
    card.SetLeft(left);
    card.SetTop(top);
    card.SetWidth(50);
    card.SetHeight(50);
  }

  void Listen(TCloseImage& card, const std::string& name, bool opens) {
    card.SetOnMouseDown([this, name, opens](CardControl& sender, TMouseButton button,
                                            TShiftState shift, std::int32_t x, std::int32_t y) {
      presses.push_back({name, button, shift, x, y});
      if (opens) sender.SetVisible(false);
    });
  }

  RecordingSurface surface;
  GraphicControls controls{surface};
  TCloseImage& face = controls.Place();
  TCloseImage& cover = controls.Place();
  TCloseImage& neighbour = controls.Place();
  std::vector<Press> presses;
};

TEST_F(PressesTest, TheTopmostVisibleControlUnderThePointerIsFound) {
  const struct {
    const char* name;
    int x;
    int y;
    bool coverHidden;
    const TCloseImage* expected;
  } cases[] = {
      {"a cover above its face", 10, 10, false, &cover},
      {"the cover's top-left pixel", 0, 0, false, &cover},
      {"the cover's bottom-right pixel", 49, 49, false, &cover},
      {"a hidden cover lets the face take it", 10, 10, true, &face},
      {"the column past a cell belongs to the next", 50, 10, false, &neighbour},
      {"the row past the cells", 10, 50, false, nullptr},
      {"right of the board", 100, 10, false, nullptr},
      {"left of the window", -1, 10, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cover.SetVisible(!c.coverHidden);
    EXPECT_EQ(controls.ControlAt(c.x, c.y), c.expected);
  }
}

// The handler hears the button, the shift state and the point in the control's
// own coordinates; a face has no handler and swallows the press.
TEST_F(PressesTest, APressReachesTheHandlerOfTheControlUnderThePointer) {
  controls.MouseDown(TMouseButton::mbRight, ssRight | ssShift, 73, 12);
  controls.MouseUp(TMouseButton::mbRight);
  controls.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 20);
  controls.MouseUp(TMouseButton::mbLeft);
  controls.MouseDown(TMouseButton::mbLeft, ssLeft | ssDouble, 10, 20);
  controls.MouseUp(TMouseButton::mbLeft);
  controls.MouseDown(TMouseButton::mbMiddle, ssMiddle, 120, 20);
  EXPECT_EQ(presses, (std::vector<Press>{
                         {"neighbour", TMouseButton::mbRight, ssRight | ssShift, 23, 12},
                         {"cover", TMouseButton::mbLeft, ssLeft, 10, 20},
                     }));
  EXPECT_FALSE(cover.Visible());
}

// While the left button is held, the control it went down on keeps the mouse:
// other buttons' presses go to it even when it has been hidden meanwhile, or
// when the pointer has moved onto another card.
TEST_F(PressesTest, WhileTheLeftButtonIsHeldItsControlTakesEveryPress) {
  controls.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 10);
  controls.MouseDown(TMouseButton::mbRight, ssLeft | ssRight, 10, 10);
  controls.MouseDown(TMouseButton::mbMiddle, ssLeft | ssMiddle, 60, 10);
  controls.MouseUp(TMouseButton::mbLeft);
  controls.MouseDown(TMouseButton::mbRight, ssRight, 60, 10);
  EXPECT_EQ(presses, (std::vector<Press>{
                         {"cover", TMouseButton::mbLeft, ssLeft, 10, 10},
                         {"cover", TMouseButton::mbRight, ssLeft | ssRight, 10, 10},
                         {"cover", TMouseButton::mbMiddle, ssLeft | ssMiddle, 60, 10},
                         {"neighbour", TMouseButton::mbRight, ssRight, 10, 10},
                     }));
}

// A left press that missed every control keeps other presses from the cards
// until it is released, and a lost capture hands them back to the pointer.
TEST_F(PressesTest, ACaptureByTheWindowItselfOrALostOneIsRespected) {
  controls.MouseDown(TMouseButton::mbLeft, ssLeft, 200, 200);
  controls.MouseDown(TMouseButton::mbRight, ssLeft | ssRight, 60, 10);
  EXPECT_TRUE(presses.empty());
  controls.CancelCapture();
  controls.MouseDown(TMouseButton::mbRight, ssLeft | ssRight, 60, 10);
  EXPECT_EQ(presses, (std::vector<Press>{
                         {"neighbour", TMouseButton::mbRight, ssLeft | ssRight, 10, 10},
                     }));
}

}  // namespace
}  // namespace melorin::testing
