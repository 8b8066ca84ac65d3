#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace melorin::bench {

// The program under test, started by fork and exec with its output on /dev/null (its
// error output stays the probe's). Killed by its pid, if it still runs, when this goes.
class LaunchedProgram {
 public:
  explicit LaunchedProgram(const std::vector<std::string>& argv);
  ~LaunchedProgram();
  LaunchedProgram(const LaunchedProgram&) = delete;
  LaunchedProgram& operator=(const LaunchedProgram&) = delete;

  pid_t Pid() const { return pid_; }
  // CLOCK_MONOTONIC seconds read just before the fork.
  double LaunchedAt() const { return launchedAt_; }
  bool Running();

  struct Ending {
    int exitStatus = -1;  // -1 when a signal ended it
    long maxRssKib = 0;   // wait4's ru_maxrss
    bool closedItself = false;
  };
  // Asks window to close as its close button does (WM_DELETE_WINDOW) and waits up to
  // timeout seconds for the program to end; then kills it.
  Ending Close(Display* display, Window window, double timeout);

 private:
  bool Reap(int options);

  pid_t pid_ = -1;
  double launchedAt_ = 0;
  bool reaped_ = false;
  Ending ending_;
};

}  // namespace melorin::bench
