#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt 6.4's Wayland plugin can hang for good while the application object is destroyed: its
// display waits for its event thread, which can be left waiting in wl_display_read_events for a
// read that never comes. Once the game is over nothing is left to save, so on Wayland the process
// ends here, with status 0, before that teardown; a sanitizer build checks for leaks first, as it
// would have at exit. Elsewhere this returns, and the program ends as usual.
void EndBeforeWaylandTeardown() {
  if (!melorin::TApplication::OnWayland()) return;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  melorin::TApplication application(argc, argv);
  {
    melorin::TForm window;
    melorin::ClockRandom random;
    melorin::TForm1 game(window, random);
    melorin::StartGame(application, game, window);
  }
  EndBeforeWaylandTeardown();
  return 0;
}
