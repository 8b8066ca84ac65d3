#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "board_checks.h"
#include "box_closer.h"
#include "form1.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// Every pair found at the first try, by presses through the window system:
// the win box shows the count of 36 and, once closed, a new face-down game
// is laid out. Presses made while the box is open do nothing.
TEST(WholeGameTest, FindingEveryPairEndsInTheWinBoxAndAFaceDownNewGame) {
  PictureFiles folder;
  folder.WriteBoard();
  GameWindow game;
  game.Start();
  TForm1& form = game.game;

  std::vector<bool> visibleWhileOpen;
  int countWhileOpen = -1;
  BoxCloser closer([&] {
    for (int i = 1; i <= 36; ++i) game.Click(*form.Covers[i]);
    visibleWhileOpen = game.CardVisibility();
    countWhileOpen = form.OpenCount;
  });
  // Covers[k] and Covers[k + 18] lie on the two faces of pair k.
  for (int pair = 1; pair <= 18; ++pair) {
    game.Click(*form.Covers[pair]);
    game.Click(*form.Covers[pair + 18], Qt::RightButton);
  }

  ASSERT_EQ(closer.Seen().size(), 1u);
  const SeenBox& box = closer.Seen()[0];
  EXPECT_EQ(box.title, "Information");
  EXPECT_EQ(box.text, QString::fromStdString(WinMessage(36)));
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_EQ(box.buttons, QStringList{"OK"});
  EXPECT_TRUE(box.okIsDefaultAndEscape);
  EXPECT_EQ(box.modality, Qt::ApplicationModal);
  EXPECT_EQ(box.frame.center(), QGuiApplication::primaryScreen()->availableGeometry().center());

  EXPECT_EQ(countWhileOpen, 36);
  EXPECT_EQ(visibleWhileOpen, AllFacesUp());

  ExpectFreshGame(form, game.CardVisibility());
  game.Click(*form.Covers[7]);
  EXPECT_EQ(form.OpenCount, 1);
  EXPECT_FALSE(form.Covers[7]->Visible());
}

}  // namespace
}  // namespace melorin::testing
