#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "box_closer.h"
#include "drawing_checks.h"
#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

constexpr QRgb kButtonFace = 0x8899AA;

// The application palette for as long as it lives: the button colour apart
// from every other background Qt could paint.
class DistinctPalette {
 public:
  DistinctPalette() {
    QPalette palette = previous_;
    palette.setColor(QPalette::Button, QColor(kButtonFace));
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(palette);
  }
  ~DistinctPalette() { QApplication::setPalette(previous_); }

 private:
  QPalette previous_ = QApplication::palette();
};

// Pictures of known colours, and a window made under the distinct palette.
class DrawingTest : public ::testing::Test {
 protected:
  DistinctPalette palette;
  PictureFiles folder;
  GameWindow game;
};

MELORIN_DRAWING_TESTS(DrawingTest, kButtonFace, BoxCloser)

}  // namespace
}  // namespace melorin::testing
