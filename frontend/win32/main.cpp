#include <windows.h>

#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

// The main window's game, the one reference to it that the program keeps.
melorin::TForm1* Form1 = nullptr;

namespace {

void RunGame(melorin::TApplication& application) {
  melorin::TForm window(application);
  melorin::ClockRandom random;
  melorin::TForm1 game(window, random);
  // The board is built, or its failure reported, before the window first shows.
  application.CreateForm(game, Form1);
  window.Show();
  application.Run();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  melorin::TApplication application;
  // Only a system without a desktop refuses the main window: that too is reported, not fatal.
  application.Guard([&application] { RunGame(application); });
  return 0;
}
