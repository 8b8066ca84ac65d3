#include <emscripten/emscripten.h>

#include "application.h"
#include "clock_random.h"
#include "form.h"
#include "form1.h"

namespace {

// The game outlives main: once main has returned, the browser's loop dispatches the page's
// events to it. The runtime never exits, so these are never destroyed.
melorin::TApplication application;
melorin::TForm window;
melorin::ClockRandom random;
melorin::TForm1 game(window, random);

}  // namespace

int main() {
  melorin::StartGame(application, game, window);
  return 0;
}

// The page's events (board_pointer.js, page_library.js), each handled inside the application's
// guard as the desktop's event loops handle theirs.
extern "C" {

EMSCRIPTEN_KEEPALIVE void melorin_press(int button, int buttons, int keys, int x, int y,
                                        double time) {
  application.Guard([&] { window.Press(button, buttons, keys, x, y, time); });
}

EMSCRIPTEN_KEEPALIVE void melorin_release(int button) {
  application.Guard([&] { window.Release(button); });
}

EMSCRIPTEN_KEEPALIVE void melorin_capture_lost() {
  application.Guard([&] { window.CaptureLost(); });
}

EMSCRIPTEN_KEEPALIVE void melorin_paint() {
  application.Guard([&] { window.Paint(); });
}

}  // extern "C"
