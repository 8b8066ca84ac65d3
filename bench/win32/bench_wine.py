"""Start-up, memory and idle CPU of the Windows program under Wine against an empty Win32 window.

    python3 -m bench.win32.bench_wine PROBE MELORIN_EXE EMPTY_WINDOW_EXE RAVU_DIR PREFIX
        [--runs N] [--idle-runs K] [--idle-seconds S] [--settle T]

Both programs run under Wine (MELORIN_WINE, with the variables of tests/harness/wine.env) on a
private Xvfb display under xfwm4 with a session bus of the harness's own, from one folder
holding a copy of RAVU_DIR, alternating (A B, then B A, ...) N times each after one warm-up
run of each. The WINEPREFIX PREFIX is the window tests' WinePrefix: made on the first run and
kept, its persistent wineserver (MELORIN_WINESERVER) started before any Wine program and
wineboot bringing its services up, all of it ended at the close. Every run is one
startup_probe (PROBE): start-up from just before the fork of wine64 to the X event that
made the program's top-level window viewable; memory from /proc, T seconds after the map
or after the idle span, of the process that owns that window (the probe says whether it is
the process it started, which wine64's preloader becomes by exec); idle CPU over S seconds
from a second after the map, in the first K rounds. Medians, 90th percentiles and their
ratios are printed by bench.figures, with the sizes of both executables.
"""

import os
import shutil

from bench.bench_session import (print_figures, print_idle_cpu, probe_figures, startup_arguments,
                                 startup_runs)
from tests.harness.wine_prefix import WINE, WinePrefix
from tests.harness.x_session import XSession


def main():
    parser = startup_arguments(__doc__, 41)
    parser.add_argument("prefix")
    args = parser.parse_args()
    programs = [os.path.abspath(args.melorin), os.path.abspath(args.empty_window)]
    names = [os.path.basename(p) for p in programs]

    with XSession() as session, WinePrefix(session, args.prefix) as prefix:
        folder = os.path.join(session.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        print("display %s under xfwm4, own session bus, prefix %s; %d runs each after a "
              "warm-up, alternating" % (session.display, prefix.path, args.runs), flush=True)
        figures = startup_runs(args, programs, lambda options, program: probe_figures(
            [os.path.abspath(args.probe)] + options + [WINE, program], folder, prefix.env(), 180))

    print_figures("under Wine, %d runs each" % args.runs, names, figures, [
        ("start-up, window mapped ms", "mapped_ms", 2),
        ("memory of the window's process, VmHWM KiB", "vm_hwm_kib", 0),
        ("memory of the window's process, VmRSS KiB", "vm_rss_kib", 0)])
    print("\nthe window's process:")
    for program, name in zip(programs, names):
        kinds = sorted({"%s (%s)" % (f["comm"], f["owner"]) for f in figures[program]})
        print("  %-16s %s" % (name, ", ".join(kinds)))
    print_idle_cpu(args, programs, names, figures)
    print("\nsize:")
    for program, name in zip(programs, names):
        print("  %-16s %d bytes" % (name, os.path.getsize(program)))


if __name__ == "__main__":
    main()
