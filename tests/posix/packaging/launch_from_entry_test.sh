#!/usr/bin/env bash
# Starts the installed program the way a desktop menu does, running the entry's Exec in the
# entry's Path, and checks that its board window opens with every card face down: the card back
# read from the installed pictures drawn in all 36 cells, and no error box beside it; and that a
# dock can tie the window to the entry: the class in its WM_CLASS is the entry's StartupWMClass.
# Run under an X server (xvfb-run). Usage: launch_from_entry_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
readonly caption='^Игра "Мелорин"$'
readonly wait_seconds=30
prefix=$work/prefix
install_to_prefix "$1" "$prefix"

entry=$prefix/share/applications/net.melorin.Melorin.desktop
read -ra command <<<"$(desktop_key "$entry" Exec)"
path=$(desktop_key "$entry" Path)
[ ${#command[@]} -gt 0 ] || fail "the desktop entry has no Exec"
[ -d "$path" ] || fail "the desktop entry's Path ($path) is not a folder"
[ "${command[0]}" = "$prefix/games/melorin" ] && [ -x "${command[0]}" ] ||
  fail "Exec=${command[*]} does not start the installed program"

(cd "$path" && exec "${command[@]}") >"$work/program.log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}

# Polls: the window must show up while the program is still running.
window=
for ((tick = 0; tick < wait_seconds * 5; tick++)); do
  kill -0 "$pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program exited"; }
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name "$caption" | head -1) && break
  sleep 0.2
done
[ -n "$window" ] || { cat "$work/program.log" >&2; fail "no board window within ${wait_seconds}s"; }

# WM_CLASS holds two strings, the instance and the class; docks match the class.
wm_class=$(xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\([^"]*\)"$/\1/p')
startup_class=$(desktop_key "$entry" StartupWMClass)
[ -n "$startup_class" ] || fail "the desktop entry names no StartupWMClass"
[ "$wm_class" = "$startup_class" ] ||
  fail "the window's class is '$wm_class', the entry's StartupWMClass '$startup_class'"

others=$(xdotool search --all --onlyvisible --pid "$pid" --name '.*' | grep -vx "$window" || true)
[ -z "$others" ] || fail "other windows are open beside the board: $(for w in $others; do
  xdotool getwindowname "$w"; done)"

# Without a window manager the window has no frame: its top-left 300 x 300 pixels are the board.
convert "$path/ravu/def.bmp" -write mpr:back +delete -size 300x300 tile:mpr:back "$work/backs.png"
# compare's AE metric, the absolute error, comes first and is 0 only when no pixel differs; newer
# ImageMagick 7 adds the normalised error in brackets ("0 (0)") and may weigh a pixel by how many
# of its channels differ.
differing=unknown
for ((tick = 0; tick < wait_seconds * 5; tick++)); do
  import -window "$window" -crop 300x300+0+0 +repage "$work/board.png" 2>/dev/null &&
    differing=$(compare -metric AE "$work/board.png" "$work/backs.png" null: 2>&1) && break
  sleep 0.2
done
[ "${differing%% *}" = 0 ] ||
  fail "the board does not show 36 card backs (compare -metric AE says $differing)"
kill -0 "$pid" 2>/dev/null || fail "the program exited after opening its window"
echo "board window $window opened by '${command[*]}' in $path"
