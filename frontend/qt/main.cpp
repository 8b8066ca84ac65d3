#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"
#include "start_game.h"
#include "wayland_exit.h"

int main(int argc, char** argv) {
  melorin::TApplication application(argc, argv);
  {
    melorin::TForm window;
    melorin::ClockRandom random;
    melorin::TForm1 game(window, random);
    melorin::StartGame(application, game, window);
  }
  melorin::EndBeforeWaylandTeardown();
  return 0;
}
