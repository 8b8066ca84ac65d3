#!/usr/bin/env bash
# Press-to-pixel latency of the game against one Qt widget that repaints the pressed cell,
# side by side on Xvfb under xfwm4 with a session bus of its own.
#   tools/bench_latency.sh [BUILD_DIR] [bench_latency.py options, e.g. --rounds 6]
# BUILD_DIR defaults to build/default and is configured with the default preset if new.
set -euo pipefail
cd "$(dirname "$0")/.."
targets="melorin one_cell_window press_probe"
# shellcheck source=tools/x11_bench_build.sh
source tools/x11_bench_build.sh
exec python3 -m bench.latency.bench_latency "$build/press_probe" "$build/melorin" \
  "$build/one_cell_window" ravu "$@"
