"""What the X benchmarks' drivers share: their runs, the program measured and its yardstick
taking turns, and the figures of those runs.

The runs take place in the window tests' XSession (a private Xvfb display picked with
-displayfd, xfwm4 managing it, a session bus of the harness's own, everything in one process
group that is ended with the harness). Every program measured shares that bus, as it would
share a desktop's.
"""

import argparse
import os
import subprocess

from bench.figures import print_spread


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


def alternating_runs(programs, rounds, run):
    """run(program, round_) for every program in every round, in an order that turns round
    every round (A B, then B A, ...), so that a slow spell of the machine falls on all alike.
    Returns the results of each program's runs in a list, by program."""
    results = {program: [] for program in programs}
    for round_ in range(rounds):
        for program in programs if round_ % 2 == 0 else programs[::-1]:
            results[program].append(run(program, round_))
    return results


def startup_runs(args, programs, probe):
    """One warm-up run of each program, then args.runs alternating rounds, the first
    args.idle_runs of them measuring idle CPU over args.idle_seconds (and reading the memory
    a second after the map; the others args.settle seconds after it). probe(options, program)
    runs startup_probe once with those options and returns its figures."""
    alternating_runs(programs, 1, lambda program, _round: probe([], program))

    def measured(program, round_):
        idle = args.idle_seconds if round_ < args.idle_runs else 0
        settle = 1.0 if idle else args.settle
        return probe(["--settle", str(settle), "--idle", str(idle)], program)

    return alternating_runs(programs, args.runs, measured)


def figure_values(figures, program, name):
    """A figure of a program's startup_probe runs, as numbers, from the runs that took it."""
    return [float(f[name]) for f in figures[program] if name in f]


def print_idle_cpu(args, programs, names, figures):
    """The idle CPU of every idle run, program by program."""
    print("\nidle CPU over %g s from 1 s after the map (utime + stime, clock ticks of 1/%d s):"
          % (args.idle_seconds, os.sysconf("SC_CLK_TCK")))
    for program, name in zip(programs, names):
        print("  %-16s %s" % (name, " ".join(
            "%d" % v for v in figure_values(figures, program, "idle_ticks"))))


def print_figures(title, names, figures, rows):
    """One table of bench.figures for each row, (label, figure name, decimals): the figure's
    values in the runs of each program, and the first program's against every other's."""
    for label, name, decimals in rows:
        print_spread("%s: %s" % (title, label),
                     [(names[i], figure_values(figures, program, name))
                      for i, program in enumerate(figures)],
                     [(names[0], other, None) for other in names[1:]], decimals)
