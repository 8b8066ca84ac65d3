# shellcheck shell=bash
# Sourced by wine_session.sh and wine_run.sh with $state set to the session's folder: the
# environment every Wine process of the test run shares.
# shellcheck source=/dev/null
source "${state:?}/config.sh"
set -a
# shellcheck source=tests/harness/wine.env
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.env"
set +a
# The session's own bus: without one, Wine starts a dbus-daemon that outlives the session.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$state/bus"
# The session's virtual display, unless the caller brings its own (a test with a window manager).
if [ -n "${MELORIN_WINE_DISPLAY:-}" ]; then
  export DISPLAY=$MELORIN_WINE_DISPLAY
elif [ -s "$state/display" ]; then
  DISPLAY=":$(cat "$state/display")"
  export DISPLAY
fi
unset WAYLAND_DISPLAY XAUTHORITY
