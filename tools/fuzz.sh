#!/usr/bin/env bash
# Fuzzes the BMP reader for SECONDS (default 60) and fails on any finding.
#   tools/fuzz.sh [SECONDS]
# Builds the fuzz preset (clang, ASan, UBSan) in build/fuzz, or in MELORIN_FUZZ_BUILD when set,
# writes the seed corpus there and runs fuzz_bmp over the seeds, the growing corpus and the
# kept finds in fuzz/regressions. A find is written to <build>/fuzz-findings/; copy it into
# fuzz/regressions/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${MELORIN_FUZZ_BUILD:-build/fuzz}

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_bmp bmp_fuzz_seeds -j "$(nproc)"

seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
mkdir -p "$seeds" "$corpus" "$findings"
"$build/bmp_fuzz_seeds" "$seeds"

status=0
"$build/fuzz_bmp" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$findings/" -print_final_stats=1 \
  "$corpus" "$seeds" fuzz/regressions || status=$?
if [ "$status" -ne 0 ]; then
  echo "fuzz_bmp found a problem (exit $status); see $findings" >&2
fi
exit "$status"
