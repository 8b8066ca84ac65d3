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

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "launched_program.h"
#include "monotonic_clock.h"
#include "probe_options.h"
#include "process_figures.h"
#include "top_level_watch.h"

using namespace melorin::bench;

int main(int argc, char** argv) {
  double settle = 1.0;
  double idle = 0.0;
  const std::vector<std::string> command =
      ParseProbeOptions(argc, argv, {{"--settle", &settle}, {"--idle", &idle}});
  if (command.empty()) {
    std::fprintf(stderr, "usage: %s [--settle SECONDS] [--idle SECONDS] PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  Display* display = OpenDisplay();
  if (display == nullptr) return 1;
  try {
    TopLevelWatch watch(display);
    LaunchedProgram program(command);
    const TopLevelWatch::Mapped mapped = watch.WaitViewable(program, 60);
    std::printf("mapped_ms %.3f\n", (mapped.at - program.LaunchedAt()) * 1e3);
    std::printf("comm %s\n", CommandName(mapped.owner).c_str());
    std::printf("owner %s\n", mapped.owner == program.Pid() ? "launched" : "descendant");

    SleepSeconds(settle);
    if (idle > 0) {
      const long before = CpuTicks(mapped.owner);
      SleepSeconds(idle);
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
