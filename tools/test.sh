#!/usr/bin/env bash
# Builds and runs every test twice, in the optimised build and in the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows build's tests under Wine, then
# the browser build's suites under node.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# At most 8 jobs: the machines are shared.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
for preset in default asan windows web; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
