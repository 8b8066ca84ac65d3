#!/usr/bin/env bash
# Builds and runs every test of every system: each test preset of CMakePresets.json's systems in
# turn (the optimised build and the one with AddressSanitizer and UndefinedBehaviorSanitizer, then
# the Windows build's tests under Wine, then the browser build's suites under node and the page in
# the browsers). Each preset's build runs while the preset before it is tested: the tests spend
# most of their time waiting for windows, Wine and the browsers, the builds keep the processors
# busy. The build's output goes to build/<preset>.log, shown if the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
echo "set up in $SECONDS s"
# At most 8 jobs: the machines are shared.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
mapfile -t presets < <(cmake --list-presets=test | sed -n 's/^ *"\([^"]*\)".*/\1/p')
mkdir -p build

build() {
  local log=build/$1.log started=$SECONDS
  if cmake --preset "$1" >"$log" 2>&1 && cmake --build --preset "$1" -j "$jobs" >>"$log" 2>&1; then
    echo "built $1 in $((SECONDS - started)) s ($log)"
  else
    cat "$log"
    echo "FAILED: the build of $1 ($log)"
    return 1
  fi
}

build "${presets[0]}"
for i in "${!presets[@]}"; do
  next=${presets[i + 1]:-}
  [ -z "$next" ] || { build "$next" & building=$!; }
  tested=0
  ctest --preset "${presets[i]}" -j "$jobs" || tested=$?
  [ -z "$next" ] || wait "$building"
  [ "$tested" -eq 0 ] || exit "$tested"
done
