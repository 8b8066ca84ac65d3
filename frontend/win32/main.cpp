#include <windows.h>

#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  melorin::TApplication application;
  // Only a system without a desktop refuses the main window: that too is reported, not fatal.
  application.Guard([&application] {
    melorin::TForm window(application);
    melorin::ClockRandom random;
    melorin::TForm1 game(window, random);
    melorin::StartGame(application, game, window);
  });
  return 0;
}
