#!/usr/bin/env bash
# Builds one benchmark and runs it. Every benchmark prints its figures side by side with its
# yardstick's, measured in the same run.
#   tools/bench.sh KIND [--build DIR] [KIND's options]
# KIND is one of:
#   decode   BMP decoding: five 4096 x 4096 pictures, our reader against Qt's, stb_image and
#            the memcpy bound, each under 4 KiB pages and under huge pages (the same for all),
#            five repetitions interleaved at random so that a noisy spell of the machine
#            spreads over all of them, then the tables of medians and ratios, made of the JSON
#            output it keeps in DIR/bench/decode.json. Options go to the benchmark, e.g.
#            --benchmark_filter=rgb24 or --size=1024.
#   startup  Start-up until the window maps, peak memory and idle CPU of the game against an
#            empty Qt window built the same way. Options: python3 -m bench.startup.bench_startup
#            --help, e.g. --runs 31.
#   latency  Press-to-pixel latency of the game against one Qt widget that repaints the pressed
#            cell. Options: python3 -m bench.latency.bench_latency --help, e.g. --rounds 6.
#   wine     Start-up until the window maps, memory and idle CPU of the Windows program under
#            Wine against an empty Win32 window built the same way, and the size of both.
#            Options: [--probe-build DIR], the Linux build the probe comes from (build/default
#            if not given, configured with the default preset if new), then python3 -m
#            bench.win32.bench_wine --help, e.g. --runs 31. Its WINEPREFIX, bench/wineprefix in
#            the Windows build folder, is made on the first run and kept.
#   web      The browser build's site in Chromium, against the game written in plain JavaScript
#            (the same pictures, createImageBitmap and drawImage), a second copy of it for the
#            noise and minimal reference pages: cold start until the first frame showing the 36
#            backs, warm start (a second visit: the game from its worker's cache, the others from
#            the HTTP cache), a later visit (the same in a new tab with the service worker
#            stopped, as a player meets it hours on), press-to-pixel, the weight of a first visit
#            from nginx with the hosts' configuration in Chromium and Firefox, the page's memory,
#            Lighthouse's scores as a phone and as a desktop, and the first and later visit from
#            that nginx over a phone's network (Chromium's emulation: by default 150 ms a request
#            and 1.6 Mbit/s, Lighthouse's mobile figures). Options: node bench/web/bench_web.mjs
#            --help, e.g. --runs 31, --rtt 300 --rate 400.
# The X benchmarks (startup, latency, wine) run on Xvfb under xfwm4 with a session bus of
# their own. The build folder is DIR, or the kind's preset's own (build/default; build/windows
# for wine; build/web for web), configured with that preset if new; a relative DIR is taken
# from where the script is started. The build runs as many jobs as the generator chooses;
# CMAKE_BUILD_PARALLEL_LEVEL=N sets it.
set -euo pipefail

# The comment above, as help.
usage() {
  sed -n '2,/^set /{/^set /d; s/^# \{0,1\}//; p}' "$0"
}

# A folder named on the command line, made absolute from where the script was started.
started_in=$PWD
folder_argument() {
  case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$started_in/$1" ;;
  esac
}

# built PRESET DIR TARGET...: configures DIR with PRESET if it is new, then builds the targets.
built() {
  local preset=$1 dir=$2
  shift 2
  [ -f "$dir/CMakeCache.txt" ] || cmake --preset "$preset" -B "$dir" >/dev/null
  cmake --build "$dir" --target "$@"
}

case ${1:-} in
  -h | --help) usage; exit 0 ;;
  "") usage >&2; exit 2 ;;
esac
kind=$1
shift
build=
if [ "${1:-}" = --build ]; then
  [ $# -ge 2 ] || { usage >&2; exit 2; }
  build=$(folder_argument "$2")
  shift 2
fi
cd "$(dirname "$0")/.."
bash tools/setup.sh

case $kind in
  decode)
    build=${build:-build/default}
    built default "$build" bmp_decode_bench
    results=$build/bench/decode.json
    mkdir -p "$build/bench"
    rm -f "$results"
    status=0
    # malloc's side of the huge-page policy, and a fixed mmap threshold that makes every
    # decoded picture fresh memory; glibc reads both only as a program starts.
    GLIBC_TUNABLES=glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=131072 \
      "$build/bmp_decode_bench" \
      --benchmark_repetitions=5 \
      --benchmark_enable_random_interleaving=true \
      --benchmark_display_aggregates_only=true \
      --benchmark_min_time=0.5 \
      --benchmark_out_format=json --benchmark_out="$results" \
      "$@" || status=$?
    [ ! -s "$results" ] || python3 -m bench.decode.decode_table "$results"
    exit "$status"
    ;;
  startup)
    build=${build:-build/default}
    built default "$build" melorin empty_window startup_probe
    exec python3 -m bench.startup.bench_startup "$build/startup_probe" "$build/melorin" \
      "$build/empty_window" ravu "$@"
    ;;
  latency)
    build=${build:-build/default}
    built default "$build" melorin one_cell_window press_probe
    exec python3 -m bench.latency.bench_latency "$build/press_probe" "$build/melorin" \
      "$build/one_cell_window" ravu "$@"
    ;;
  wine)
    build=${build:-build/windows}
    probe_build=build/default
    if [ "${1:-}" = --probe-build ]; then
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      probe_build=$(folder_argument "$2")
      shift 2
    fi
    built windows "$build" melorin empty_window
    built default "$probe_build" startup_probe
    # The Wine that the build found, as its window tests are handed it.
    MELORIN_WINE=$(source "$build/wine/config.sh" && echo "$WINE") \
    MELORIN_WINESERVER=$(source "$build/wine/config.sh" && echo "$WINESERVER") \
      exec python3 -m bench.win32.bench_wine "$probe_build/startup_probe" "$build/melorin.exe" \
      "$build/empty_window.exe" ravu "$build/bench/wineprefix" "$@"
    ;;
  web)
    build=${build:-build/web}
    built web "$build" melorin_offline
    exec node bench/web/bench_web.mjs --site "$build/site" "$@"
    ;;
  *)
    echo "tools/bench.sh: no benchmark called '$kind'" >&2
    usage >&2
    exit 2
    ;;
esac
