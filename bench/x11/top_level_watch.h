#pragma once

#include <X11/Xlib.h>

#include <map>

#include "launched_program.h"

namespace melorin::bench {

// Follows the top-level windows of the display from the server's own events: made before
// the program under test starts, so that none of its windows is missed.
class TopLevelWatch {
 public:
  explicit TopLevelWatch(Display* display);

  struct Mapped {
    Window window = None;
    pid_t owner = -1;  // the window's _NET_WM_PID
    double at = 0;     // CLOCK_MONOTONIC seconds at which the mapping event was read
  };
  // Waits until a top-level window of the program becomes viewable, itself and the window
  // manager's frame around it: a window whose _NET_WM_PID is the program's, or that of a
  // process the program started (a launcher that forks, a tracer). Throws when the program
  // ends first or after timeout seconds.
  Mapped WaitViewable(LaunchedProgram& program, double timeout);

 private:
  Mapped ViewableWindowOf(pid_t program);
  long PidOf(Window window);

  Display* display_;
  Window root_;
  Atom pidAtom_;
  // The root's children since the watch began, with their _NET_WM_PID once read (0
  // before): a window keeps its place here when the window manager reparents it.
  std::map<Window, long> windows_;
};

}  // namespace melorin::bench
