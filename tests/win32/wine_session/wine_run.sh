#!/usr/bin/env bash
# wine_run.sh STATE PROGRAM.exe [ARGS...]: CTest's emulator for the cross-built programs. Runs
# one program in the test run's Wine session (wine_session.sh) and passes its exit status on.
set -uo pipefail
state=$1
shift
# shellcheck source=tests/win32/wine_session/wine_env.sh
source "$(dirname "$0")/wine_env.sh"
if [ ! -S "$state/bus" ]; then
  echo "wine_run: no Wine session in $state; run the tests through ctest, whose \"wine\"" \
    "fixture starts it, or: bash tests/win32/wine_session/wine_session.sh start $state" >&2
  exit 1
fi
exec "$WINE" "$@"
