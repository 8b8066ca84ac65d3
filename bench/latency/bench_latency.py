"""Press-to-pixel latency of the game against one Qt widget that repaints the pressed cell.

    python3 -m bench.latency.bench_latency PROBE MELORIN ONE_CELL_WINDOW RAVU_DIR [--rounds N]
        [--gap S]

The programs run on a private Xvfb display under xfwm4 with a session bus of the harness's
own, from one folder holding a copy of RAVU_DIR: the game, the one-cell window, and the
one-cell window in its "pairs" mode, which repaints what the game repaints (every second
press also turns back the two cells pressed before it). Each round starts each program once,
in an order that turns round every round, and press_probe (PROBE) presses its 36 cells once
each in reading order, so that on a fresh board every press opens a face-down card, and
every first press of a turn after the first also turns the last unmatched pair face down.
Each latency runs from the moment the server has taken the XTest press to the first capture
of the cell that differs. Medians, 90th percentiles and the ratios of the game's to each
yardstick's are printed by bench.figures, for every press and for the first and second presses
of a turn.
"""

import argparse
import os
import shutil

from bench.bench_session import alternating_runs, run_probe
from bench.figures import print_spread
from tests.harness.x_session import XSession


def press_latencies(session, folder, argv):
    """(cell, milliseconds) of every press of one press_probe run."""
    presses = []
    for line in run_probe(argv, folder, session.env(QT_ENABLE_HIGHDPI_SCALING="0"), 300):
        _, cell, ms = line.split()
        presses.append((int(cell), float(ms)))
    return presses


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("probe")
    parser.add_argument("melorin")
    parser.add_argument("one_cell_window")
    parser.add_argument("ravu")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--gap", type=float, default=0.05)
    args = parser.parse_args()
    reference = os.path.abspath(args.one_cell_window)
    programs = {
        "melorin": [os.path.abspath(args.melorin)],
        "one_cell_window": [reference],
        "one_cell_window pairs": [reference, "pairs"],
    }
    names = list(programs)

    with XSession() as session:
        folder = os.path.join(session.folder, "game")
        shutil.copytree(args.ravu, os.path.join(folder, "ravu"))
        print("display %s under xfwm4, own session bus; %d rounds of 36 presses each, "
              "alternating" % (session.display, args.rounds), flush=True)
        runs = alternating_runs(names, args.rounds, lambda name, _round: press_latencies(
            session, folder,
            [os.path.abspath(args.probe), "--gap", str(args.gap)] + programs[name]))
    presses = {name: [press for run in runs[name] for press in run] for name in names}

    def ms(name, parity=None):
        return [t for cell, t in presses[name] if parity is None or cell % 2 == parity]

    for label, parity in (("every press", None), ("1st of a turn", 1), ("2nd of a turn", 0)):
        print_spread("press-to-pixel latency, ms: " + label,
                     [(name, ms(name, parity)) for name in names],
                     [(names[0], yardstick, None) for yardstick in names[1:]], 3)


if __name__ == "__main__":
    main()
