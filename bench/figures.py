"""The printer of every benchmark's figures, so that a median or a p90 means the same in every
table: each harness hands over its raw samples and this computes and prints them.

    python3 -m bench.figures [FILE]

prints the tables of a JSON list, read from FILE or standard input, as a harness that is not
Python writes it. Each table is one of
    {"title": T, "rows": [[NAME, SAMPLES], ...], "ratios": [[NAME, AGAINST, GOAL], ...],
     "decimals": D}                                       printed by print_spread;
    {"title": T, "columns": [...], "grid": [[LABEL, [SAMPLES, ...]], ...], "decimals": D}
                                                          printed by print_grid.
"""

import json
import math
import statistics
import sys


def median(values):
    """The middle sample, or the mean of the two middle ones."""
    return statistics.median(values)


def percentile(values, fraction):
    """The nearest-rank percentile: the smallest sample with at least fraction of all at or
    below it. It is always a sample that was measured."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def ratio(top, bottom):
    """top / bottom, or None when either is missing or bottom is not above zero."""
    return top / bottom if top is not None and bottom else None


def print_spread(title, rows, ratios=(), decimals=1):
    """rows: (name, samples), each shown by its median, 10th and 90th percentile, range and
    count. ratios: (name, against, goal or None), each the ratio of two rows' medians and of
    their 90th percentiles; a goal is shown beside it."""
    width = max([14] + [len(name) + 2 for name, _ in rows])
    print("\n" + title)
    print("  " + "".ljust(width) + "".join(
        heading.rjust(11) for heading in ("median", "p10", "p90", "min", "max")) + "  n".rjust(6))
    samples = dict(rows)
    for name, values in rows:
        figures = (median(values), percentile(values, 0.1), percentile(values, 0.9), min(values),
                   max(values))
        print("  " + name.ljust(width) + "".join(
            ("%.*f" % (decimals, f)).rjust(11) for f in figures) + str(len(values)).rjust(6))
    for name, against, goal in ratios:
        top, bottom = samples[name], samples[against]
        print("  %s / %s: median %s, p90 %s%s" % (
            name, against, _times(ratio(median(top), median(bottom))),
            _times(ratio(percentile(top, 0.9), percentile(bottom, 0.9))),
            " (goal: at most %sx)" % goal if goal else ""))


def print_grid(title, columns, rows, decimals=1):
    """rows: (label, cells), a cell for each column: samples, shown by their median; a number,
    shown as it is; or None or no samples, shown as n/a."""
    width = max([14] + [len(label) + 2 for label, _ in rows])
    cell_width = max([10] + [len(column) + 2 for column in columns])
    print("\n" + title)
    print("  " + "".ljust(width) + "".join(column.rjust(cell_width) for column in columns))
    for label, cells in rows:
        print("  " + label.ljust(width) + "".join(
            _cell(cell, decimals).rjust(cell_width) for cell in cells))


def _cell(cell, decimals):
    if cell is None or cell == []:
        return "n/a"
    return "%.*f" % (decimals, median(cell) if isinstance(cell, list) else cell)


def _times(value):
    return "-" if value is None else "%.3fx" % value


def print_tables(tables):
    """Tables as the JSON form in this module's help describes them."""
    for table in tables:
        if "grid" in table:
            print_grid(table["title"], table["columns"], table["grid"], table["decimals"])
        else:
            print_spread(table["title"], table["rows"], table.get("ratios", ()),
                         table["decimals"])


if __name__ == "__main__":
    with open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin as source:
        print_tables(json.load(source))
