"""That the decoding benchmark's tables can be made of what it writes: a short run of every
benchmark at a small size, then decode_table over its JSON output, whose every row must hold
figures for our reader, the floor and their ratios.

    python3 -m bench.decode.decode_table_test BMP_DECODE_BENCH JSON_FILE
"""

import json
import re
import subprocess
import sys

NUMBER = r"\d+(\.\d+)?"


def main():
    bench, results = sys.argv[1:]
    subprocess.run([bench, "--size=32", "--benchmark_min_time=0.001",
                    "--benchmark_repetitions=3", "--benchmark_display_aggregates_only=true",
                    "--benchmark_out_format=json", "--benchmark_out=" + results],
                   stdout=subprocess.DEVNULL, check=True)
    tables = subprocess.run([sys.executable, "-m", "bench.decode.decode_table", results],
                            capture_output=True, text=True, check=True).stdout
    print(tables)
    with open(results) as source:
        context = json.load(source)["context"]
    for kind in (context[picture + " title"] for picture in context["pictures"].split()):
        for policy in context["pages"].split():
            rows = [line.split()[-5:] for line in tables.splitlines()
                    if line.strip().startswith("%s, %s " % (kind, policy))]
            assert len(rows) == 2, "%s, %s: %d rows, not a rate's and a ratio's" % (
                kind, policy, len(rows))
            rates, ratios = rows
            for cells, columns in ((rates, (0, 4)), (ratios, (1, 4))):
                for column in columns:
                    assert re.fullmatch(NUMBER, cells[column]), "%s, %s: %r" % (kind, policy, cells)
    assert "Medians of 3 repetition(s), 32 x 32 pixels" in tables


if __name__ == "__main__":
    main()
