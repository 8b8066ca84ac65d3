// Press-to-pixel latency of a windowed program that draws a board of 6 x 6 cells of
// 50 x 50 pixels at the top-left of its window:
//
//   press_probe [--settle SECONDS] [--gap SECONDS] [--presses N] PROGRAM [ARGUMENT...]
//
// starts the program, waits for its window to map and settle, then presses the left
// button through XTest on cells 1, 2, ... N in reading order (N at most 36) and prints, one
// line a press, "press_ms CELL MS": from the moment the server has taken the press (the
// fake event sent and a round trip to the server done) to the first capture of the cell
// that differs from what it showed before. The pointer is moved to the cell and the
// button released outside the timed span, --gap seconds apart. Every press must change its
// cell: a cell that stays the same for 2 s ends the probe with an error.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "cell_capture.h"
#include "launched_program.h"
#include "monotonic_clock.h"
#include "probe_options.h"
#include "top_level_watch.h"

namespace {

using namespace melorin::bench;

constexpr int kCell = 50;
constexpr int kColumns = 6;
constexpr int kCells = kColumns * kColumns;
constexpr double kChangeTimeout = 2.0;

// Seconds from the press of the cell's centre to the first change of its pixels.
double PressLatency(Display* display, Window window, CellCapture& capture, int cell, double gap) {
  const int left = cell % kColumns * kCell;
  const int top = cell / kColumns * kCell;
  int x = 0;
  int y = 0;
  Window child = None;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), left + kCell / 2,
                        top + kCell / 2, &x, &y, &child);
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSync(display, False);
  SleepSeconds(gap);

  capture.Read(left, top);
  const std::vector<std::uint8_t> before = capture.Pixels();
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XSync(display, False);
  const double pressed = MonotonicSeconds();
  double changed = pressed;
  for (;;) {
    capture.Read(left, top);
    changed = MonotonicSeconds();
    if (!capture.Equals(before)) break;
    if (changed - pressed > kChangeTimeout) {
      throw std::runtime_error("cell " + std::to_string(cell + 1) + " did not change");
    }
  }
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XSync(display, False);
  SleepSeconds(gap);
  return changed - pressed;
}

}  // namespace

int main(int argc, char** argv) {
  double settle = 0.5;
  double gap = 0.1;
  double presses = kCells;
  const std::vector<std::string> command = ParseProbeOptions(
      argc, argv, {{"--settle", &settle}, {"--gap", &gap}, {"--presses", &presses}});
  if (command.empty() || presses < 1 || presses > kCells) {
    std::fprintf(stderr,
                 "usage: %s [--settle SECONDS] [--gap SECONDS] [--presses 1..36] PROGRAM "
                 "[ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  Display* display = OpenDisplay();
  if (display == nullptr) return 1;
  int status = 0;
  try {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
      throw std::runtime_error("the X server has no XTEST");
    }
    TopLevelWatch watch(display);
    LaunchedProgram program(command);
    const Window window = watch.WaitViewable(program, 60).window;
    SleepSeconds(settle);
    {
      CellCapture capture(display, window, kCell, kCell);
      for (int cell = 0; cell < static_cast<int>(presses); ++cell) {
        const double latency = PressLatency(display, window, capture, cell, gap);
        std::printf("press_ms %d %.3f\n", cell + 1, latency * 1e3);
      }
    }
    program.Close(display, window, 10);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "press_probe: %s\n", error.what());
    status = 1;
  }
  XCloseDisplay(display);
  return status;
}
