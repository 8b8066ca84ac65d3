"""The figures' printer: its percentiles are nearest-rank, and the tables a harness hands over
as JSON show the figures of their samples."""

import json
import subprocess
import sys
import unittest

from bench.figures import median, percentile


class FiguresTest(unittest.TestCase):
    def test_a_percentile_is_always_a_sample(self):
        samples = [7.0, 1.0, 5.0, 3.0, 9.0, 2.0, 8.0, 4.0, 6.0, 10.0]
        self.assertEqual(percentile(samples, 0.9), 9.0)
        self.assertEqual(percentile(samples, 0.1), 1.0)
        self.assertEqual(percentile(samples[:5], 0.9), 9.0)
        self.assertEqual(percentile([4.0], 0.9), 4.0)

    def test_the_median_of_an_even_count_lies_between_the_middle_two(self):
        self.assertEqual(median([4.0, 1.0, 3.0, 2.0]), 2.5)

    def test_tables_handed_over_as_json_show_their_samples_figures(self):
        tables = [
            {"title": "start", "rows": [["game", [3, 1, 2, 5, 4]], ["plain", [2, 4, 6, 8]]],
             "ratios": [["game", "plain", "1.00"]], "decimals": 1},
            {"title": "steps", "columns": ["shown", "none"], "grid": [["game", [[1, 2], []]]],
             "decimals": 2},
        ]
        printed = subprocess.run([sys.executable, "-m", "bench.figures"], input=json.dumps(tables),
                                 capture_output=True, text=True, check=True).stdout
        lines = [line.split() for line in printed.splitlines()]
        self.assertIn(["game", "3.0", "1.0", "5.0", "1.0", "5.0", "5"], lines)
        self.assertIn(["plain", "5.0", "2.0", "8.0", "2.0", "8.0", "4"], lines)
        self.assertIn(["game", "/", "plain:", "median", "0.600x,", "p90", "0.625x", "(goal:", "at",
                       "most", "1.00x)"], lines)
        self.assertIn(["game", "1.50", "n/a"], lines)


if __name__ == "__main__":
    unittest.main()
