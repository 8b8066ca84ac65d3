#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "box_checks.h"
#include "box_closer.h"
#include "form1.h"
#include "game_window.h"
#include "wide_text.h"

namespace melorin::testing {
namespace {

struct Closing {
  const char* name;
  CloseBy how;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class WholeGameTest : public ::testing::TestWithParam<Closing> {};

// Every pair found at the first try, its first card by a double click and its second by the
// right or the middle button, the last by the left one: the win box shows the count of 36,
// takes the mouse from the window the button is still held on, and closing it in any of the
// ways a player can leads to a face-down new game.
TEST_P(WholeGameTest, FindingEveryPairEndsInTheWinBoxAndAFaceDownNewGame) {
  WholeGameWindow<GameWindow> play;
  const HWND window = play.game.Handle();
  HWND captureWhileOpen = nullptr;
  BoxCloser closer(GetParam().how, [&] {
    play.NoteTheBoardWhileTheBoxIsOpen();
    captureWhileOpen = GetCapture();
  });
  play.FindEveryPair(1, 2, 3);

  ASSERT_EQ(closer.Seen().size(), 1u);
  const SeenBox& box = closer.Seen()[0];
  EXPECT_EQ(box.caption, L"Information");
  EXPECT_EQ(box.text, system::Utf8ToWide(WinMessage(36)));
  EXPECT_TRUE(box.textFits) << "the end of the text is cut off";
  EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_INFORMATION));
  EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(box.defaultButton, IDOK);
  EXPECT_EQ(box.owner, window);
  EXPECT_FALSE(box.ownerEnabled) << "the main window takes input under the box";
  const POINT middle = Middle(box.frame);
  const POINT screen = WorkAreaMiddle(window);
  EXPECT_NEAR(middle.x, screen.x, 1);
  EXPECT_NEAR(middle.y, screen.y, 1);
  EXPECT_NE(captureWhileOpen, window) << "the box's button cannot be clicked";

  EXPECT_TRUE(IsWindowEnabled(window));
  play.ExpectEveryFaceUpUnderTheBoxThenANewGame();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfClosing, WholeGameTest,
    ::testing::Values(Closing{"OkButton", CloseBy::kOkButton}, Closing{"Enter", CloseBy::kEnter},
                      Closing{"Escape", CloseBy::kEscape}, Closing{"CloseBox", CloseBy::kCloseBox}),
    [](const ::testing::TestParamInfo<Closing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melorin::testing
