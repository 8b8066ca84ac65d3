#!/usr/bin/env python3
"""Start-up time, peak memory and idle CPU of the game against an empty Qt window.

    bench_startup.py MELORIN EMPTY_WINDOW RAVU_DIR [--runs N] [--idle-runs K] [--idle-seconds S]

Both programs are measured in one run, alternating (A B, then B A, ...), N times each, on
two platforms:

- xcb, on a private Xvfb display under xfwm4: start-up is the time from just before the
  process is started to the moment a capture of its visible window first equals the
  window's settled picture (taken once from a warm-up run); the captures are polled with
  xdotool and xwd, whose period is printed, so the figure is an upper bound by that much.
- offscreen (QT_QPA_PLATFORM=offscreen): nothing reaches a screen, so start-up is the time
  to the settle point instead: the moment the main thread began its first sleep in poll()
  that lasts 50 ms without a wake-up, that is the event loop waiting with nothing to do.

Peak memory is VmHWM from /proc just before the program is stopped. Idle CPU is utime +
stime from /proc/PID/stat, in clock ticks, across idle_seconds of waiting once the program
has settled, with the context switches of all its threads in the same span; this is done in
the first K rounds only. Medians are printed with the ratio melorin / empty window.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "window"))

from screen_capture import capture  # noqa: E402
from x_session import XSession, wait_until  # noqa: E402
from x_windows import find_windows  # noqa: E402

_POLL_SYSCALLS = {"7", "271"}  # poll and ppoll, by their x86_64 numbers
_SETTLED_SLEEP = 0.05  # seconds
_TICKS = os.sysconf("SC_CLK_TCK")


def main_thread_sleep(pid):
    """An id of the main thread's current sleep in poll() or ppoll(), or None if it is not in
    one: its context switch counts, which stay the same for as long as it does not wake."""
    task = "/proc/%d/task/%d/" % (pid, pid)
    try:
        with open(task + "syscall") as syscall:
            if syscall.read().split(" ", 1)[0] not in _POLL_SYSCALLS:
                return None
        with open(task + "status") as status:
            return tuple(line for line in status if "ctxt_switches" in line)
    except OSError:
        return None


def wait_settled(process, timeout=60):
    """The time at which the main thread began its first uninterrupted sleep in poll() of at
    least _SETTLED_SLEEP: the event loop waiting with nothing to do. The X client library
    waits for the server's replies in poll() too, but for far less than that."""
    deadline = time.monotonic() + timeout
    began, current = None, None
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError("the program ended with status %d" % process.returncode)
        now = time.monotonic()
        sleep = main_thread_sleep(process.pid)
        if sleep is None or sleep != current:
            began, current = (now if sleep is not None else None), sleep
        elif now - began >= _SETTLED_SLEEP:
            return began
        time.sleep(0.0002)
    raise RuntimeError("the program did not settle within %g s" % timeout)


class FramePoller:
    """Finds the program's visible window and polls captures of it until one shows picture."""

    def __init__(self, x):
        self.x = x
        self.periods = []

    def window_of(self, process, timeout=60):
        return wait_until(lambda: find_windows(self.x, process.pid), timeout, "a window",
                          interval=0)[0]

    def wait_for(self, process, picture, timeout=60):
        window = self.window_of(process, timeout)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            before = time.monotonic()
            shown = capture(self.x, window)
            now = time.monotonic()
            self.periods.append(now - before)
            if (shown.width, shown.height, shown.rgb) == picture:
                return now
        raise RuntimeError("the window never showed its settled picture")


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def context_switches(pid):
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM for process %d" % pid)


class Bench:
    def __init__(self, x, folder, idle_seconds):
        self.x, self.folder, self.idle_seconds = x, folder, idle_seconds
        self.poller = FramePoller(x)
        self.pictures = {}

    def start(self, program, platform):
        env = self.x.env(QT_QPA_PLATFORM=platform)
        began = time.monotonic()
        process = self.x.start([program], cwd=self.folder, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return began, process

    def learn_picture(self, program):
        """A warm-up run under xcb that also records the settled window's picture."""
        _, process = self.start(program, "xcb")
        try:
            window = self.poller.window_of(process)
            wait_settled(process)
            time.sleep(1.0)
            shown = capture(self.x, window)
            self.pictures[program] = (shown.width, shown.height, shown.rgb)
        finally:
            self.x.stop(process)

    def run(self, program, platform, idle):
        began, process = self.start(program, platform)
        try:
            if platform == "xcb":
                ready = self.poller.wait_for(process, self.pictures[program])
                wait_settled(process)
            else:
                ready = wait_settled(process)
            result = {"start-up ms": (ready - began) * 1000}
            if idle:
                ticks, switches = cpu_ticks(process.pid), context_switches(process.pid)
                time.sleep(self.idle_seconds)
                result["idle CPU ticks"] = cpu_ticks(process.pid) - ticks
                result["idle context switches"] = context_switches(process.pid) - switches
            result["peak RSS KiB"] = peak_memory_kib(process.pid)
            return result
        finally:
            self.x.stop(process)


def report(platform, programs, results):
    names = [os.path.basename(p) for p in programs]
    print("\n%s: medians (min..max), n runs each" % platform)
    print("  %-24s %-26s %-26s %s" % ("", names[0], names[1], "ratio"))
    metrics = ["start-up ms", "peak RSS KiB", "idle CPU ticks", "idle context switches"]
    for metric in metrics:
        columns, medians = [], []
        if not any(metric in r for r in results[programs[0]]):
            continue
        for program in programs:
            values = [r[metric] for r in results[program] if metric in r]
            medians.append(statistics.median(values))
            columns.append("%.1f (%.1f..%.1f) n=%d" % (medians[-1], min(values), max(values),
                                                       len(values)))
        ratio = "%.3f" % (medians[0] / medians[1]) if medians[1] else "-"
        print("  %-24s %-26s %-26s %s" % (metric, columns[0], columns[1], ratio))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("melorin")
    parser.add_argument("empty_window")
    parser.add_argument("ravu")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    args = parser.parse_args()
    if os.uname().machine != "x86_64":
        sys.exit("the settle point is read from x86_64 system call numbers")
    programs = [os.path.abspath(args.melorin), os.path.abspath(args.empty_window)]

    with XSession() as x:
        folder = os.path.join(x.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        bench = Bench(x, folder, args.idle_seconds)
        print("display %s under xfwm4; %d runs of each program per platform, alternating"
              % (x.display, args.runs), flush=True)
        for program in programs:
            bench.learn_picture(program)
        for platform in ("xcb", "offscreen"):
            results = {program: [] for program in programs}
            for round_ in range(args.runs):
                order = programs if round_ % 2 == 0 else programs[::-1]
                for program in order:
                    results[program].append(bench.run(program, platform, round_ < args.idle_runs))
            report(platform, programs, results)
        periods = sorted(bench.poller.periods)
        print("\nxcb capture poll period: median %.1f ms, 90th percentile %.1f ms"
              % (1000 * statistics.median(periods), 1000 * periods[len(periods) * 9 // 10]))
        print("idle: %g s per run; %d clock ticks a second" % (args.idle_seconds, _TICKS))


if __name__ == "__main__":
    main()
