#!/usr/bin/env bash
# Builds and runs every test of every system: each test preset of CMakePresets.json's systems in
# turn (the optimised build and the one with AddressSanitizer and UndefinedBehaviorSanitizer, then
# the Windows build's tests under Wine, then the browser build's suites under node and the page in
# the browsers).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# At most 8 jobs: the machines are shared.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
mapfile -t presets < <(cmake --list-presets=test | sed -n 's/^ *"\([^"]*\)".*/\1/p')
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
