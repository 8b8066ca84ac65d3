// One start of a windowed program on the current X display, measured from the server's
// events and from /proc:
//
//   startup_probe [--settle SECONDS] [--idle SECONDS] PROGRAM [ARGUMENT...]
//
// prints, one "name value" a line:
//   mapped_ms    from just before the fork to the moment the event that made the program's
//                top-level window viewable (its frame included) was read
//   comm         the command name of the process that owns the window (its _NET_WM_PID),
//                whose figures follow
//   owner        "launched" when that is the process the probe started (a launcher that
//                execs in place), else "descendant"
//   idle_ticks   utime + stime over --idle seconds, counted from --settle seconds after the
//                map (only with --idle above 0)
//   vm_hwm_kib   the peak resident set (VmHWM) just before the window is closed
//   vm_rss_kib   the resident set (VmRSS) at that moment
//   max_rss_kib  wait4's ru_maxrss of the launched process once it has ended: the same
//                peak when it owns the window
//   exit_status  after the window was closed as its close button does (-1: it had to be killed)
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "launched_program.h"
#include "monotonic_clock.h"
#include "process_figures.h"
#include "top_level_watch.h"

namespace {

using namespace melorin::bench;

struct Options {
  double settle = 1.0;
  double idle = 0.0;
  std::vector<std::string> program;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--settle") {
      options.settle = std::atof(argv[i + 1]);
    } else if (name == "--idle") {
      options.idle = std::atof(argv[i + 1]);
    } else {
      break;
    }
  }
  options.program.assign(argv + i, argv + argc);
  return options;
}

void SleepSeconds(double seconds) { usleep(static_cast<useconds_t>(seconds * 1e6)); }

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (options.program.empty()) {
    std::fprintf(stderr, "usage: %s [--settle SECONDS] [--idle SECONDS] PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  try {
    TopLevelWatch watch(display);
    LaunchedProgram program(options.program);
    const TopLevelWatch::Mapped mapped = watch.WaitViewable(program, 60);
    std::printf("mapped_ms %.3f\n", (mapped.at - program.LaunchedAt()) * 1e3);
    std::printf("comm %s\n", CommandName(mapped.owner).c_str());
    std::printf("owner %s\n", mapped.owner == program.Pid() ? "launched" : "descendant");

    SleepSeconds(options.settle);
    if (options.idle > 0) {
      const long before = CpuTicks(mapped.owner);
      SleepSeconds(options.idle);
      std::printf("idle_ticks %ld\n", CpuTicks(mapped.owner) - before);
    }
    std::printf("vm_hwm_kib %ld\n", StatusKib(mapped.owner, "VmHWM"));
    std::printf("vm_rss_kib %ld\n", StatusKib(mapped.owner, "VmRSS"));
    const LaunchedProgram::Ending ending = program.Close(display, mapped.window, 10);
    std::printf("max_rss_kib %ld\n", ending.maxRssKib);
    std::printf("exit_status %d\n", ending.closedItself ? ending.exitStatus : -1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_probe: %s\n", error.what());
    XCloseDisplay(display);
    return 1;
  }
  XCloseDisplay(display);
  return 0;
}
