#include <gtest/gtest.h>

#include "box_checks.h"
#include "box_closer.h"
#include "broken_starts.h"
#include "close_image.h"
#include "game_window.h"

namespace melorin::testing {
namespace {

// The error box's text, with %1 for the working directory.
QString MessageOf(BrokenStart fault) {
  switch (fault) {
    case BrokenStart::kNoRavuFolder:
      return "Cannot open file \"%1/ravu/1.bmp\". No such file or directory.";
    case BrokenStart::kNoCoverFile:
      return "Cannot open file \"%1/ravu/def.bmp\". No such file or directory.";
    case BrokenStart::kShortFaceFile:
      return "Stream read error.";
    case BrokenStart::kCoverNotABitmap:
      return "Bitmap image is not valid.";
  }
  return {};
}

// A failing set-up shows one error box before the window appears; then the
// window opens with what was built and no press changes anything.
TEST(ErrorBoxTest, AFailingSetUpIsReportedOnceAndLeavesAWindowThatIgnoresPresses) {
  for (const BrokenStartCase& c : kBrokenStarts) {
    SCOPED_TRACE(c.name);
    BrokenStartWindow<GameWindow> start(c);
    GameWindow& game = start.game;
    bool windowShownWithBox = true;
    BoxCloser closer([&] { windowShownWithBox = game.window.isVisible(); });
    game.Start();

    ASSERT_EQ(closer.Seen().size(), 1u);
    const SeenBox& box = closer.Seen()[0];
    EXPECT_EQ(box.title, "melorin_qt_tests");
    EXPECT_EQ(box.text,
              MessageOf(c.fault).replace("%1", QString::fromStdString(start.folder.Path())));
    EXPECT_EQ(box.textFormat, Qt::PlainText);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(windowShownWithBox);

    EXPECT_TRUE(game.window.isVisible());
    EXPECT_EQ(game.window.size(), QSize(300, 300));
    start.ExpectTheBuiltCardsIgnoreEveryPress(closer,
                                              {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
  }
}

}  // namespace
}  // namespace melorin::testing
