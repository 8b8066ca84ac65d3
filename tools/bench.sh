#!/usr/bin/env bash
# Builds the BMP decoding benchmark in the default preset (RelWithDebInfo) and runs it: five
# 4096 x 4096 pictures, each reader and the memcpy bound under both page policies (4 KiB pages
# and huge pages, the same for all), five repetitions interleaved at random so that a noisy
# spell of the machine spreads over all of them, then the table of medians and ratios.
# MELORIN_BENCH_BUILD=DIR builds in DIR instead of the preset's folder; arguments go to the
# benchmark (e.g. --benchmark_filter=rgb24 or --size=1024).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build=${MELORIN_BENCH_BUILD:-}
if [ -z "$build" ]; then
  cmake --preset default >/dev/null
  build=build/default
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMELORIN_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bmp_decode_bench
"$build/bmp_decode_bench" \
  --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.5 \
  "$@"
