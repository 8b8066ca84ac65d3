// The yardstick for the game's start-up, memory and idle figures: a Qt program built with
// the game's flags that shows one plain top-level widget with the game window's frame hints,
// size and place, and nothing else.
#include <QApplication>
#include <QWidget>

#include "window_settings.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
  window.setFixedSize(melorin::window::kClientWidth, melorin::window::kClientHeight);
  window.move(melorin::window::kLeft, melorin::window::kTop);
  window.show();
  return application.exec();
}
