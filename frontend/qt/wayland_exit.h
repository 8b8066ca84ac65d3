#pragma once

namespace melorin {

// Qt 6.4's Wayland plugin can hang for good while the application object is destroyed: its
// display waits for its event thread, which can be left waiting in wl_display_read_events for a
// read that never comes. Once the game is over nothing is left to save, so on Wayland the process
// ends here, with status 0, before that teardown; a sanitizer build checks for leaks first, as it
// would have at exit. Elsewhere this returns, and the program ends as usual.
void EndBeforeWaylandTeardown();

}  // namespace melorin
