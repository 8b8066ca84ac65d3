#!/usr/bin/env bash
# Start-up until the window maps, memory and idle CPU of the Windows program under Wine against
# an empty Win32 window built the same way, side by side on Xvfb under xfwm4 with a session bus
# of its own; and the size of both.
#   tools/bench_wine.sh [bench_wine.py options, e.g. --runs 31]
# Builds build/windows (the windows preset) and the probe in build/default, configuring either
# if new. The harness's WINEPREFIX, build/windows/bench/wineprefix, is made on the first run
# and kept.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
[ -f build/windows/CMakeCache.txt ] || cmake --preset windows >/dev/null
cmake --build build/windows -j 8 --target melorin empty_window
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build build/default -j 8 --target startup_probe
exec python3 -m bench.win32.bench_wine build/default/startup_probe build/windows/melorin.exe \
  build/windows/empty_window.exe ravu build/windows/bench/wineprefix "$@"
