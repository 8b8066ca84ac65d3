"""The decoding benchmark's tables, made of bmp_decode_bench's JSON output
(--benchmark_out_format=json): the median MB/s of every reader and of the floor that memcpy
sets, for each kind of picture under each page policy, then ours against each.

    python3 -m bench.decode.decode_table RESULTS.json

The medians are bench.figures' own, of every repetition that ran, so they are the benchmark's
median aggregates whatever aggregates it was asked to report.
"""

import json
import sys

from bench.figures import median, print_grid, ratio

MEGA = 1e6

NOTES = """
qt: QImage::fromData converted to Format_RGB32, the same pixels as ours.
qt-native: QImage::fromData alone; Indexed8 and Mono output is 1 byte or 1 bit a
  pixel, so its MB/s counts 4 bytes a pixel it never writes.
memcpy: the output's bytes copied into a new allocation each time.
floor: the rate of a reader that moved only the file's bytes in and the output's
  bytes out, as fast as memcpy moves bytes; for 24 bpp that is 3 + 4 bytes a pixel
  against memcpy's 4 + 4, so the floor is 8/7 of memcpy's rate."""


def output_rates(results):
    """MB/s of decoded output of every repetition, by benchmark."""
    rates = {}
    for run in results["benchmarks"]:
        if run.get("run_type") == "iteration" and not run.get("error_occurred"):
            rates.setdefault(run["run_name"], []).append(run["bytes_per_second"] / MEGA)
    return rates


def floor(memcpy_rates, file_bytes, output_bytes):
    """The output rates of a reader that moved only the bytes it must, the whole file read and
    the output written, as fast as memcpy moves them: memcpy reads and writes as many bytes as
    it copies, so its rate in bytes moved is twice its rate in output."""
    if memcpy_rates is None:
        return None
    return [rate * 2 * output_bytes / (file_bytes + output_bytes) for rate in memcpy_rates]


def main():
    with open(sys.argv[1]) as source:
        results = json.load(source)
    context = results["context"]
    rates = output_rates(results)
    side = int(context["side"])
    pictures, readers, policies = (context[key].split() for key in ("pictures", "readers",
                                                                     "pages"))
    memcpy = {policy: rates.get("copy/memcpy-fresh/" + policy) for policy in policies}
    print("\nMedians of %d repetition(s), %d x %d pixels, MB/s (10^6 bytes) of decoded output at "
          "4 bytes a pixel." % (max(map(len, rates.values()), default=0), side, side))
    print("Every reader and memcpy write into fresh memory from malloc, under one page policy\n"
          "for all at a time: 4k, transparent huge pages off for the process; huge, on, with\n"
          "malloc asking for them on every large block (GLIBC_TUNABLES=%s).\n"
          "A fresh block of one picture's size got:" % context["GLIBC_TUNABLES"])
    for policy in policies:
        print("  %s: %s" % (policy, context["pages " + policy]))

    medians, ratios = [], []
    for picture in pictures:
        for policy in policies:
            row = [rates.get("decode/%s/%s/%s" % (picture, reader, policy)) for reader in readers]
            row.append(floor(memcpy[policy], int(context[picture + " file bytes"]),
                             side * side * 4))
            label = "%s, %s" % (context[picture + " title"], policy)
            medians.append((label, row))
            ours = row[0] and median(row[0])
            ratios.append((label, [ratio(ours, cell and median(cell)) for cell in row[1:]]))
    print_grid("MB/s", readers + ["floor"], medians, 0)
    print_grid("MB/s", ["memcpy"], [("memcpy, " + policy, [memcpy[policy]]) for policy in policies],
               0)
    print_grid("ours against each", ["ours/" + name for name in readers[1:] + ["floor"]], ratios,
               2)
    print(NOTES)
    for key, why in sorted(context.items()):
        if key.startswith("n/a "):
            print("%s: %s" % (key, why))


if __name__ == "__main__":
    main()
