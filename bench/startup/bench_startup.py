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
percentiles and their ratios melorin / empty window are printed.
"""

import os
import shutil

from bench.bench_session import BenchSession, print_table, probe_figures, startup_arguments


def probe(session, folder, argv):
    """The figures of one startup_probe run, by name."""
    return probe_figures(argv, folder, session.env(QT_ENABLE_HIGHDPI_SCALING="0"), 120)


def main():
    parser = startup_arguments(__doc__, 61)
    args = parser.parse_args()
    programs = [os.path.abspath(args.melorin), os.path.abspath(args.empty_window)]
    names = [os.path.basename(p) for p in programs]
    figures = {program: [] for program in programs}

    with BenchSession() as session:
        folder = os.path.join(session.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        print("display %s under xfwm4, own session bus; %d runs each after a warm-up, "
              "alternating" % (session.display, args.runs), flush=True)
        for program in programs:
            probe(session, folder, [os.path.abspath(args.probe), program])
        for round_ in range(args.runs):
            order = programs if round_ % 2 == 0 else programs[::-1]
            idle = args.idle_seconds if round_ < args.idle_runs else 0
            settle = 1.0 if idle else args.settle
            for program in order:
                figures[program].append(probe(session, folder, [
                    os.path.abspath(args.probe), "--settle", str(settle), "--idle", str(idle),
                    program]))

    def values(program, name):
        return [float(f[name]) for f in figures[program] if name in f]

    print_table("start-up and peak memory, %d runs each" % args.runs, names, [
        (label, values(programs[0], name), values(programs[1], name), decimals)
        for label, name, decimals in (("window mapped ms", "mapped_ms", 2),
                                      ("VmHWM KiB", "vm_hwm_kib", 0),
                                      ("ru_maxrss KiB", "max_rss_kib", 0))])
    print("\nidle CPU over %g s from 1 s after the map (utime + stime, clock ticks of 1/%d s):"
          % (args.idle_seconds, os.sysconf("SC_CLK_TCK")))
    for program, name in zip(programs, names):
        print("  %-16s %s" % (name, " ".join("%d" % v for v in values(program, "idle_ticks"))))


if __name__ == "__main__":
    main()
