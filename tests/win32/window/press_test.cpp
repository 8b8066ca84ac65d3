#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board_state.h"
#include "game_window.h"
#include "picture_files.h"
#include "press_checks.h"

namespace melorin::testing {
namespace {

using PressTest = StartedBoard<GameWindow>;

// The three buttons of a mouse all turn a card over; the X buttons do nothing.
TEST_F(PressTest, LeftRightAndMiddlePressesOpenTheCardUnderThePointer) {
  const struct {
    int button;
    int opened;
  } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}};
  CheckEachButtonOpensItsCardOrNothing(game, cases);
}

TEST_F(PressTest, APressOnAnOpenCardOrBesideTheBoardChangesNothing) {
  CardControl& cover = *game.game.Covers[5];
  game.Click(cover);
  ASSERT_EQ(game.game.FirstOpen, &cover);
  game.Click(cover, 2);
  game.Click(cover);
  game.Click({305, 120});
  game.Click({-4, 40});
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{5});
}

// While the left button is held the window keeps the mouse, and presses of the other buttons
// go to the card the left one opened, wherever the pointer is: they count nothing and pair
// nothing.
TEST_F(PressTest, PressesWhileTheLeftButtonIsHeldOnAnOpenedCoverCountNothing) {
  CardControl& cover = *game.game.Covers[7];
  const POINT elsewhere = Centre(*game.game.Covers[8]);
  game.Send(WM_LBUTTONDOWN, MK_LBUTTON, Centre(cover));
  EXPECT_EQ(GetCapture(), game.Handle());
  game.Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, Centre(cover));
  game.Send(WM_RBUTTONUP, MK_LBUTTON, Centre(cover));
  game.Send(WM_MBUTTONDOWN, MK_LBUTTON | MK_MBUTTON, elsewhere);
  game.Send(WM_MBUTTONUP, MK_LBUTTON, elsewhere);
  game.Send(WM_RBUTTONDBLCLK, MK_LBUTTON | MK_RBUTTON, elsewhere);
  game.Send(WM_RBUTTONUP, MK_LBUTTON, elsewhere);
  game.Send(WM_LBUTTONUP, 0, Centre(cover));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(game.game.PairsFound, 0);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{7});

  // Released, the next press goes by the pointer again.
  game.Click(elsewhere, 2);
  EXPECT_EQ(game.game.OpenCount, 2);
  EXPECT_FALSE(game.game.Covers[8]->Visible());
}

// Once something else takes the mouse, presses go by the pointer although the left button
// was never seen to go up.
TEST_F(PressTest, LosingTheMouseEndsTheHold) {
  game.Send(WM_LBUTTONDOWN, MK_LBUTTON, Centre(*game.game.Covers[3]));
  ReleaseCapture();
  game.Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, Centre(*game.game.Covers[4]));
  EXPECT_EQ(game.game.OpenCount, 2);
  EXPECT_FALSE(game.game.Covers[4]->Visible());
  game.Send(WM_LBUTTONUP, 0, Centre(*game.game.Covers[4]));
}

TEST_F(PressTest, ADoubleClickOpensOneCardAndCountsOne) {
  CardControl& cover = *game.game.Covers[9];
  game.DoubleClick(Centre(cover), Centre(cover));
  EXPECT_EQ(game.game.OpenCount, 1);
  EXPECT_EQ(game.game.FirstOpen, &cover);
  EXPECT_EQ(HiddenCovers(game.game), std::vector<int>{9});
}

TEST_F(PressTest, ADoubleClickEndingOnANeighbourOpensBoth) {
  CheckDoubleClickEndingOnANeighbourOpensBoth(game);
}

// What a press hands the control under the pointer: its button, the keys and buttons held,
// a double click's mark, and the point in the control's own coordinates.
TEST(PressDeliveryTest, APressReachesTheControlWithItsButtonKeysAndPoint) {
  struct Delivered {
    TMouseButton button;
    TShiftState shift;
    std::int32_t x, y;
  };
  const struct {
    const char* name;
    UINT message;
    WPARAM keys;
    bool alt;
    std::optional<Delivered> expected;
  } cases[] = {
      {"left", WM_LBUTTONDOWN, MK_LBUTTON, false, Delivered{TMouseButton::mbLeft, ssLeft, 30, 20}},
      {"right with shift", WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, false,
       Delivered{TMouseButton::mbRight, ssRight | ssShift, 30, 20}},
      {"middle with control", WM_MBUTTONDOWN, MK_MBUTTON | MK_CONTROL, false,
       Delivered{TMouseButton::mbMiddle, ssMiddle | ssCtrl, 30, 20}},
      {"left with alt", WM_LBUTTONDOWN, MK_LBUTTON, true,
       Delivered{TMouseButton::mbLeft, ssLeft | ssAlt, 30, 20}},
      {"left double", WM_LBUTTONDBLCLK, MK_LBUTTON, false,
       Delivered{TMouseButton::mbLeft, ssLeft | ssDouble, 30, 20}},
      {"right double", WM_RBUTTONDBLCLK, MK_RBUTTON, false,
       Delivered{TMouseButton::mbRight, ssRight | ssDouble, 30, 20}},
      {"middle double", WM_MBUTTONDBLCLK, MK_MBUTTON | MK_SHIFT | MK_CONTROL, false,
       Delivered{TMouseButton::mbMiddle, ssMiddle | ssShift | ssCtrl | ssDouble, 30, 20}},
      {"X button", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), false, std::nullopt},
      {"X button double", WM_XBUTTONDBLCLK, MAKEWPARAM(MK_XBUTTON2, XBUTTON2), false, std::nullopt},
  };
  TApplication application;
  TForm form(application);
  TCloseImage& probe = form.Controls().Place();
  probe.SetLeft(100);
  probe.SetTop(50);
  probe.SetWidth(50);
  probe.SetHeight(50);
  std::optional<Delivered> delivered;
  probe.SetOnMouseDown(
      [&](CardControl&, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        delivered = Delivered{button, shift, x, y};
      });
  BYTE keyboard[256];
  GetKeyboardState(keyboard);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BYTE held[256];
    std::copy(std::begin(keyboard), std::end(keyboard), std::begin(held));
    held[VK_MENU] = c.alt ? 0x80 : 0;
    SetKeyboardState(held);
    delivered.reset();
    SendMessageW(form.Handle(), c.message, c.keys, MAKELPARAM(130, 70));
    SendMessageW(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(130, 70));
    ASSERT_EQ(delivered.has_value(), c.expected.has_value());
    if (!delivered) continue;
    EXPECT_EQ(delivered->button, c.expected->button);
    EXPECT_EQ(delivered->shift, c.expected->shift);
    EXPECT_EQ(delivered->x, c.expected->x);
    EXPECT_EQ(delivered->y, c.expected->y);
  }
  SetKeyboardState(keyboard);
}

}  // namespace
}  // namespace melorin::testing
