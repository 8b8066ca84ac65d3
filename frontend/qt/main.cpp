#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

// The main window's game, the one reference to it that the program keeps.
melorin::TForm1* Form1 = nullptr;

int main(int argc, char** argv) {
  melorin::TApplication application(argc, argv);
  melorin::TForm window;
  melorin::ClockRandom random;
  melorin::TForm1 game(window, random);
  // The board is built, or its failure reported, before the window first shows.
  application.CreateForm(game, Form1);
  window.show();
  application.exec();
  return 0;
}
