"""Start-up, peak memory and idle CPU of the game against an empty Qt window.

    python3 -m bench.startup.bench_startup PROBE MELORIN EMPTY_WINDOW RAVU_DIR [--runs N]
        [--idle-runs K] [--idle-seconds S] [--settle T]

Both programs run on a private Xvfb display under xfwm4 with a session bus of the
harness's own, from one folder holding a copy of RAVU_DIR, alternating (A B, then B A, ...)
N times each after one warm-up run of each. Every run is one startup_probe (PROBE): start-up
is the time from just before the fork to the X event that made the program's top-level
window viewable; peak memory is VmHWM just before the window is closed, T seconds after the
map or after the idle span, and wait4's ru_maxrss after it ended. Idle CPU is utime + stime
over S seconds, counted from a second after the map, in the first K rounds. Medians, 90th
percentiles and their ratios melorin / empty window are printed by bench.figures.
"""

import os
import shutil

from bench.bench_session import (print_figures, print_idle_cpu, probe_figures, startup_arguments,
                                 startup_runs)
from tests.harness.x_session import XSession


def main():
    parser = startup_arguments(__doc__, 61)
    args = parser.parse_args()
    programs = [os.path.abspath(args.melorin), os.path.abspath(args.empty_window)]
    names = [os.path.basename(p) for p in programs]

    with XSession() as session:
        folder = os.path.join(session.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        env = session.env(QT_ENABLE_HIGHDPI_SCALING="0")
        print("display %s under xfwm4, own session bus; %d runs each after a warm-up, "
              "alternating" % (session.display, args.runs), flush=True)
        figures = startup_runs(args, programs, lambda options, program: probe_figures(
            [os.path.abspath(args.probe)] + options + [program], folder, env, 120))

    print_figures("%d runs each" % args.runs, names, figures, [
        ("start-up, window mapped ms", "mapped_ms", 2),
        ("peak memory, VmHWM KiB", "vm_hwm_kib", 0),
        ("peak memory, ru_maxrss KiB", "max_rss_kib", 0)])
    print_idle_cpu(args, programs, names, figures)


if __name__ == "__main__":
    main()
