// The yardstick for the game's start-up, memory and idle figures: a Qt program
// built with the game's flags that shows one plain 300 x 300 window and
// nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(300, 300);
  window.show();
  return application.exec();
}
