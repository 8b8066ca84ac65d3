#include "top_level_watch.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <stdexcept>

#include "monotonic_clock.h"
#include "process_figures.h"

namespace melorin::bench {

namespace {

// A window may be gone by the time it is asked about; that only means it is not the one.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

TopLevelWatch::TopLevelWatch(Display* display)
    : display_(display),
      root_(DefaultRootWindow(display)),
      pidAtom_(XInternAtom(display, "_NET_WM_PID", False)) {
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
}

TopLevelWatch::Mapped TopLevelWatch::WaitViewable(LaunchedProgram& program, double timeout) {
  const double deadline = MonotonicSeconds() + timeout;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      const double at = MonotonicSeconds();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
          !event.xcreatewindow.override_redirect) {
        // Its own map event too, wherever the window manager puts it.
        windows_.emplace(event.xcreatewindow.window, 0);
        XSelectInput(display_, event.xcreatewindow.window, StructureNotifyMask);
      } else if (event.type == DestroyNotify) {
        windows_.erase(event.xdestroywindow.window);
      } else if (event.type == MapNotify) {
        Mapped mapped = ViewableWindowOf(program.Pid());
        if (mapped.window != None) {
          mapped.at = at;
          return mapped;
        }
      }
    }
    if (!program.Running()) throw std::runtime_error("the program ended before its window showed");
    if (MonotonicSeconds() > deadline) throw std::runtime_error("no window showed in time");
    poll(&connection, 1, 10);
  }
}

TopLevelWatch::Mapped TopLevelWatch::ViewableWindowOf(pid_t program) {
  for (auto& [window, windowPid] : windows_) {
    if (windowPid == 0) windowPid = PidOf(window);
    if (windowPid <= 0 || !IsSelfOrDescendant(static_cast<pid_t>(windowPid), program)) continue;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable) {
      return {window, static_cast<pid_t>(windowPid), 0};
    }
  }
  return {};
}

long TopLevelWatch::PidOf(Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &left, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

}  // namespace melorin::bench
