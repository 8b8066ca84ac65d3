/*
 * Pins down how DOM mouse input becomes the game's: button numbers, the bit masks of held buttons
 * and keys, and the recognition of double clicks. DoubleClicks carries state from one press to the
 * next, so each test makes its own and the order of calls to Second matters.
 */
#include "mouse_state.h"

#include <gtest/gtest.h>

namespace melorin {
namespace {

TEST(WebMouseState, TheFirstThreeDomButtonsAreTheCardsButtonsAndNoOthers) {
  EXPECT_EQ(GameButton(0), TMouseButton::mbLeft);
  EXPECT_EQ(GameButton(1), TMouseButton::mbMiddle);
  EXPECT_EQ(GameButton(2), TMouseButton::mbRight);
  for (int button : {-1, 3, 4, 5}) EXPECT_EQ(GameButton(button), std::nullopt) << button;
}

TEST(WebMouseState, HeldButtonsAndKeysBecomeTheShiftState) {
  EXPECT_EQ(GameShift(0, 0), 0u);
  // Held buttons are bits, numbered unlike the single buttons above: in the DOM 2 is the right
  // button's bit and 4 the middle's.
  EXPECT_EQ(GameShift(1 | 2 | 4, 0), ssLeft | ssRight | ssMiddle);
  EXPECT_EQ(GameShift(8 | 16, 0), 0u);
  EXPECT_EQ(GameShift(0, 1 | 2 | 4), ssShift | ssAlt | ssCtrl);
}

// A second press, given as an offset in pixels and milliseconds from the first, and whether it
// should complete a double click.
struct SecondPress {
  const char* name;
  TMouseButton button;
  std::int32_t dx;
  std::int32_t dy;
  double later;
  bool isDouble;
};

// Both limits are inclusive: 2 pixels and 500 ms still count, 3 pixels or 501 ms do not. The -2
// shows that distance is taken without its sign.
constexpr SecondPress kSecondPresses[] = {
    {"SameButtonAndPointAtOnce", TMouseButton::mbLeft, 0, 0, 1, true},
    {"TwoPixelsAwayAtTheTimeLimit", TMouseButton::mbLeft, 2, -2, 500, true},
    {"ThreePixelsAcross", TMouseButton::mbLeft, 3, 0, 100, false},
    {"ThreePixelsDown", TMouseButton::mbLeft, 0, 3, 100, false},
    {"PastTheTimeLimit", TMouseButton::mbLeft, 0, 0, 501, false},
    {"AnotherButton", TMouseButton::mbMiddle, 0, 0, 100, false},
};

class SecondPressTest : public ::testing::TestWithParam<SecondPress> {};

// After a left press at (100, 100) at 1000 ms.
TEST_P(SecondPressTest, EndsADoubleClickOnlyWithTheSameButtonNearAndSoon) {
  const SecondPress& press = GetParam();
  DoubleClicks clicks;
  // This call also records the first press, so it must come before the one under test.
  ASSERT_FALSE(clicks.Second(TMouseButton::mbLeft, 100, 100, 1000));
  EXPECT_EQ(clicks.Second(press.button, 100 + press.dx, 100 + press.dy, 1000 + press.later),
            press.isDouble);
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Presses, SecondPressTest, ::testing::ValuesIn(kSecondPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebDoubleClicks, ThePressAfterADoubleClickStartsANewOne) {
  DoubleClicks clicks;
  EXPECT_FALSE(clicks.Second(TMouseButton::mbLeft, 10, 10, 0));
  EXPECT_TRUE(clicks.Second(TMouseButton::mbLeft, 10, 10, 100));
  // Only 100 ms after the last press, yet false, because the pair at 0 and 100 is used up. This
  // press begins a new pair, which the one at 300 completes.
  EXPECT_FALSE(clicks.Second(TMouseButton::mbLeft, 10, 10, 200));
  EXPECT_TRUE(clicks.Second(TMouseButton::mbLeft, 10, 10, 300));
}

TEST(WebDoubleClicks, APressOfAnotherButtonBetweenBreaksTheDoubleClick) {
  DoubleClicks clicks;
  EXPECT_FALSE(clicks.Second(TMouseButton::mbLeft, 10, 10, 0));
  EXPECT_FALSE(clicks.Second(TMouseButton::mbRight, 10, 10, 50));
  // The left press at 0 is near and recent enough, but the right press at 50 has taken its place
  // as the one to match.
  EXPECT_FALSE(clicks.Second(TMouseButton::mbLeft, 10, 10, 100));
}

}  // namespace
}  // namespace melorin
