"""Start-up, memory and idle CPU of the Windows program under Wine against an empty Win32 window.

    python3 -m bench.win32.bench_wine PROBE MELORIN_EXE EMPTY_WINDOW_EXE RAVU_DIR PREFIX
        [--runs N] [--idle-runs K] [--idle-seconds S] [--settle T]

Both programs run under Wine (wine64, WINEDEBUG=-all, LC_ALL=C.UTF-8) on a private Xvfb
display under xfwm4 with a session bus of the harness's own, from one folder holding a
copy of RAVU_DIR, alternating (A B, then B A, ...) N times each after one warm-up run of
each. The WINEPREFIX PREFIX is made on the first run and kept; a persistent wineserver
with its descriptors on /dev/null is started before any Wine program, wineboot brings the
prefix's services up, and `wineserver -k` ends it all at the close. Every run is one
startup_probe (PROBE): start-up from just before the fork of wine64 to the X event that
made the program's top-level window viewable; memory from /proc, T seconds after the map
or after the idle span, of the process that owns that window (the probe says whether it is
the process it started, which wine64's preloader becomes by exec); idle CPU over S seconds
from a second after the map, in the first K rounds. Medians, 90th percentiles and their
ratios are printed, with the sizes of both executables.
"""

import os
import shutil
import subprocess

from bench.bench_session import (figure_values, print_idle_cpu, print_table, probe_figures,
                                 startup_arguments, startup_runs)
from tests.real_window.x_session import XSession

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"


def wine_env(session, prefix):
    return session.env(
        WINEPREFIX=prefix,
        WINEARCH="win64",
        WINEDEBUG="-all",
        LC_ALL="C.UTF-8",
        # No Mono or Gecko to install, and no menu entries written anywhere.
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
    )


def main():
    parser = startup_arguments(__doc__, 41)
    parser.add_argument("prefix")
    args = parser.parse_args()
    programs = [os.path.abspath(args.melorin), os.path.abspath(args.empty_window)]
    names = [os.path.basename(p) for p in programs]
    prefix = os.path.abspath(args.prefix)
    os.makedirs(prefix, exist_ok=True)

    with XSession() as session:
        folder = os.path.join(session.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        env = wine_env(session, prefix)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        server = session.start([WINESERVER, "--foreground", "--persistent"], env=env, **quiet)
        try:
            subprocess.run([WINE, "wineboot"], env=env, timeout=300, check=True, **quiet)
            print("display %s under xfwm4, own session bus, prefix %s; %d runs each after a "
                  "warm-up, alternating" % (session.display, prefix, args.runs), flush=True)
            figures = startup_runs(args, programs, lambda options, program: probe_figures(
                [os.path.abspath(args.probe)] + options + [WINE, program], folder, env, 180))
        finally:
            subprocess.run([WINESERVER, "-k"], env=env, timeout=30, **quiet)
            server.wait(timeout=30)

    def values(program, name):
        return figure_values(figures, program, name)

    print_table("under Wine: start-up and memory of the window's process, %d runs each"
                % args.runs, names, [
                    (label, values(programs[0], name), values(programs[1], name), decimals)
                    for label, name, decimals in (("window mapped ms", "mapped_ms", 2),
                                                  ("VmHWM KiB", "vm_hwm_kib", 0),
                                                  ("VmRSS KiB", "vm_rss_kib", 0))])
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
