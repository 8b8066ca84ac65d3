#!/usr/bin/env bash
# wine_session.sh start|stop STATE
# wine_session.sh within STATE COMMAND [ARGS...]
# One Wine session for a whole test run: the prefix STATE/prefix (made on the first run and kept,
# since making one takes hundreds of megabytes and several seconds), a session bus, a virtual
# display and a persistent wineserver. CTest starts it as the setup of the "wine" fixture and
# stops it as its cleanup; STATE/pids holds what to end. "within" runs COMMAND in the session,
# in the one running or in one it starts for it and stops after (the build listing the suites).
set -euo pipefail
action=$1
state=$2
# shellcheck source=tests/win32/wine_session/wine_env.sh
source "$(dirname "$0")/wine_env.sh"

stop() {
  if [ -d "$WINEPREFIX" ]; then
    "$WINESERVER" -k >/dev/null 2>&1 || true
    "$WINESERVER" -w >/dev/null 2>&1 || true
  fi
  # Each line "pid name"; a pid is ended only while it still names the program we started.
  if [ -f "$state/pids" ]; then
    while read -r pid name; do
      if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ]; then
        kill "$pid" 2>/dev/null || true
      fi
    done <"$state/pids"
    rm -f "$state/pids"
  fi
  rm -f "$state/bus" "$state/display"
}

# Whether the session runs: every process it started is still there.
running() {
  [ -s "$state/pids" ] || return 1
  while read -r pid name; do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] || return 1
  done <"$state/pids"
}

# Waits up to 10 s for a file to have content.
await() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  echo "wine_session: $2 did not start" >&2
  return 1
}

start() {
  stop  # whatever an interrupted run left
  mkdir -p "$WINEPREFIX"
  : >"$state/pids"

  "$DBUS_DAEMON" --session --fork --address="unix:path=$state/bus" --print-pid=3 \
    3>"$state/dbus.pid" </dev/null >/dev/null 2>&1
  await "$state/dbus.pid" dbus-daemon
  echo "$(cat "$state/dbus.pid") dbus-daemon" >>"$state/pids"

  "$XVFB" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" \
    </dev/null >/dev/null 2>&1 &
  echo "$! Xvfb" >>"$state/pids"
  await "$state/display" Xvfb
  DISPLAY=":$(cat "$state/display")"
  export DISPLAY

  # Started before any Wine program, with no descriptor of ours: a server that a program starts
  # inherits that program's output and keeps the reader of that output waiting until it exits.
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
  # Makes the prefix on the first run, brings it up to date after a Wine upgrade, and starts
  # the services every program would otherwise wait for: the harness's wineboot, as every
  # prefix of the tests gets it, a failed first run printed in the fixture's output.
  (cd "$(dirname "$0")/../../.." &&
    python3 -m tests.harness.wine_prefix "$WINE" "$state/wineboot.log")
}

within() {
  if running; then
    "$@"
    return
  fi
  trap stop EXIT
  start
  "$@"
}

case $action in
  start) start ;;
  stop) stop ;;
  within)
    shift 2
    within "$@"
    ;;
  *)
    echo "usage: wine_session.sh start|stop STATE, or within STATE COMMAND..." >&2
    exit 2
    ;;
esac
