#!/usr/bin/env bash
# Start-up until the window maps, peak memory and idle CPU of the game against an empty Qt
# window built the same way, side by side on Xvfb under xfwm4 with a session bus of its own.
#   tools/bench_startup.sh [BUILD_DIR] [bench_startup.py options, e.g. --runs 31]
# BUILD_DIR defaults to build/default and is configured with the default preset if new.
set -euo pipefail
cd "$(dirname "$0")/.."
targets="melorin empty_window startup_probe"
# shellcheck source=tools/x11_bench_build.sh
source tools/x11_bench_build.sh
exec python3 -m bench.startup.bench_startup "$build/startup_probe" "$build/melorin" \
  "$build/empty_window" ravu "$@"
