#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "box_closer.h"
#include "close_image.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

// A failing set-up shows one error box before the window appears; then the
// window opens with what was built and no press changes anything.
TEST(ErrorBoxTest, AFailingSetUpIsReportedOnceAndLeavesAWindowThatIgnoresPresses) {
  const struct {
    const char* name;
    std::function<void(PictureFiles&)> prepare;
    QString text;  // with %1 for the working directory
    int cards;
  } cases[] = {
      {"no ravu folder", [](PictureFiles& f) { f.RemoveRavu(); },
       "Cannot open file \"%1/ravu/1.bmp\". No such file or directory.", 1},
      {"no cover file",
       [](PictureFiles& f) {
         f.WriteBoard();
         QFile::remove("ravu/def.bmp");
       },
       "Cannot open file \"%1/ravu/def.bmp\". No such file or directory.", 36},
      {"face file cut short",
       [](PictureFiles& f) {
         f.WriteBoard();
         f.WriteBytes("7.bmp", {'B', 'M', 1, 2, 3});
       },
       "Stream read error.", 13},
      {"cover file not a bitmap",
       [](PictureFiles& f) {
         f.WriteBoard();
         std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
         png.resize(64);
         f.WriteBytes("def.bmp", png);
       },
       "Bitmap image is not valid.", 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PictureFiles folder;
    c.prepare(folder);
    GameWindow game;
    bool windowShownWithBox = true;
    BoxCloser closer([&] { windowShownWithBox = game.window.isVisible(); });
    game.Start();

    ASSERT_EQ(closer.Seen().size(), 1u);
    const SeenBox& box = closer.Seen()[0];
    EXPECT_EQ(box.title, "melorin_qt_tests");
    EXPECT_EQ(box.text, QString(c.text).replace("%1", QString::fromStdString(folder.Path())));
    EXPECT_EQ(box.textFormat, Qt::PlainText);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(windowShownWithBox);

    EXPECT_TRUE(game.window.isVisible());
    EXPECT_EQ(game.window.size(), QSize(300, 300));
    EXPECT_EQ(game.window.Controls().Controls().size(), c.cards);
    EXPECT_EQ(game.game.Covers[1], nullptr);
    for (int y = 25; y < 300; y += 50) {
      for (int x = 25; x < 300; x += 50) game.Click({x, y});
    }
    EXPECT_EQ(game.CardVisibility(), std::vector<bool>(c.cards, true));
    EXPECT_EQ(game.game.OpenCount, 0);
    EXPECT_EQ(closer.Seen().size(), 1u);
  }
}

}  // namespace
}  // namespace melorin::testing
