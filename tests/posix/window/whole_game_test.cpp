#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "box_checks.h"
#include "box_closer.h"
#include "form1.h"
#include "game_window.h"

namespace melorin::testing {
namespace {

// Every pair found at the first try, by presses through the window system:
// the win box shows the count of 36 and, once closed, a new face-down game
// is laid out. Presses made while the box is open do nothing.
TEST(WholeGameTest, FindingEveryPairEndsInTheWinBoxAndAFaceDownNewGame) {
  WholeGameWindow<GameWindow> play;
  BoxCloser closer([&] {
    for (int i = 1; i <= 36; ++i) play.game.Click(*play.game.game.Covers[i]);
    play.NoteTheBoardWhileTheBoxIsOpen();
  });
  play.FindEveryPair(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton);

  ASSERT_EQ(closer.Seen().size(), 1u);
  const SeenBox& box = closer.Seen()[0];
  EXPECT_EQ(box.title, "Information");
  EXPECT_EQ(box.text, QString::fromStdString(WinMessage(36)));
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_EQ(box.buttons, QStringList{"OK"});
  EXPECT_TRUE(box.okIsDefaultAndEscape);
  EXPECT_EQ(box.modality, Qt::ApplicationModal);
  EXPECT_EQ(box.frame.center(), QGuiApplication::primaryScreen()->availableGeometry().center());

  play.ExpectEveryFaceUpUnderTheBoxThenANewGame();
}

}  // namespace
}  // namespace melorin::testing
