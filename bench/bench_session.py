"""The display the X benchmarks run on, and the tables they print.

BenchSession is the window tests' XSession (a private Xvfb display picked with -displayfd,
xfwm4 managing it, everything in one process group that is ended with the harness) with a
session bus of the harness's own: a dbus-daemon started before the window manager and
ended by its pid when the session closes. Every program measured shares that bus, as it
would share a desktop's.
"""

import argparse
import math
import os
import statistics
import subprocess

from tests.window.x_session import SessionError, XSession, wait_until


def startup_arguments(doc, runs):
    """The command line both start-up drivers take: the probe, the two programs, the pictures,
    and how many runs of what kind."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("probe")
    parser.add_argument("melorin")
    parser.add_argument("empty_window")
    parser.add_argument("ravu")
    parser.add_argument("--runs", type=int, default=runs)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=0.5,
                        help="seconds from the map to reading the memory (idle runs wait 1 s)")
    return parser


def run_probe(argv, folder, env, timeout):
    """The lines a probe printed, once it ended well; its error text otherwise."""
    result = subprocess.run(argv, cwd=folder, env=env, stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(argv), result.stderr.strip()))
    return result.stdout.splitlines()


def probe_figures(argv, folder, env, timeout):
    """The figures of one startup_probe run, by name; the program must close with status 0."""
    figures = dict(line.split(" ", 1) for line in run_probe(argv, folder, env, timeout))
    if figures.get("exit_status") != "0":
        raise RuntimeError("%s did not end by itself with status 0 when closed" % argv[-1])
    return figures


class BenchSession(XSession):
    def __init__(self):
        super().__init__()
        self._bus = None

    def _start_window_manager(self):
        self._bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               env=self.env(), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
        self.bus_address = self._bus.stdout.readline().decode().strip()
        if not self.bus_address:
            raise SessionError("dbus-daemon did not print its address")
        # GTK's accessibility bridge would start a bus of its own for nothing.
        self.start(["xfwm4", "--compositor=off"], env=self.env(NO_AT_BRIDGE="1"),
                   log_name="xfwm4.log")
        wait_until(self._window_manager_ready, 30, "xfwm4 to manage the display")

    def close(self):
        if self._bus is not None:
            self.stop(self._bus)
            self._bus.stdout.close()
            self._bus = None
        super().close()


def percentile(values, fraction):
    """The nearest-rank percentile: the smallest value with at least fraction of all at or
    below it."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def print_table(title, names, rows):
    """rows: (label, values of names[0], values of names[1], decimals). Prints the median,
    the 90th percentile and the range of each, and the ratios of the first program's to the
    second's."""
    print("\n" + title)
    print("  %-18s%-46s%-46s%-14s%s" % ("", names[0], names[1], "ratio median", "ratio p90"))
    for label, first, second, decimals in rows:
        cells, medians, p90s = [], [], []
        for values in (first, second):
            medians.append(statistics.median(values))
            p90s.append(percentile(values, 0.9))
            cells.append("{0:.{4}f} p90 {1:.{4}f} ({2:.{4}f}..{3:.{4}f}) n={5}".format(
                medians[-1], p90s[-1], min(values), max(values), decimals, len(values)))
        print("  %-18s%-46s%-46s%-14s%s" % (label, cells[0], cells[1], _ratio(*medians),
                                            _ratio(*p90s)))


def _ratio(first, second):
    return "%.3f" % (first / second) if second else "-"
