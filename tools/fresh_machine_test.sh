#!/usr/bin/env bash
# The README's test command on a fresh Debian 12: in a minimal root made by debootstrap, with
# nothing installed beyond it, the committed tree runs the second command of the README's opening
# block (the first builds and starts the game), which must install all it needs itself and pass.
#   tools/fresh_machine_test.sh [ROOT]
# ROOT (default build/fresh-root) is made afresh and removed at the end. The root gets the
# package sources of a Debian 12 installation (bookworm, its updates and its security fixes),
# and this machine's own certificate authorities (/usr/local/share/ca-certificates), which its
# network may need for HTTPS. The full log is kept as ROOT.log. Needs root or sudo, and the
# Debian mirror and npm's registry (MELORIN_DEBIAN_MIRROR, default deb.debian.org); takes
# about as long as a first `bash tools/test.sh`, so it is not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/clean_root.sh
started=$SECONDS

test_command=$(awk '/^```sh$/ { block++; next } block == 1 && /^```$/ { exit }
                    block == 1 && ++line == 2 { print }' README.md)
[ -n "$test_command" ] || { echo "the README opens with no test command" >&2; exit 1; }

make_clean_root "${1:-build/fresh-root}"
root=$clean_root
log=$root.log
sudo=("${clean_root_sudo[@]}")

# What runs in the root when the tool stops is ended, and what is mounted there unmounted,
# before the root is removed.
leave_root() {
  local pid
  for pid in /proc/[0-9]*; do
    if [ "$("${sudo[@]}" readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
      "${sudo[@]}" kill -KILL "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  for mount in dev sys proc; do
    ! mountpoint -q "$root/$mount" || "${sudo[@]}" umount -R "$root/$mount"
  done
  remove_clean_root
}
trap leave_root EXIT

echo "$(count_root_packages) packages in the minimal root after $((SECONDS - started)) s"
mirror=$clean_root_mirror
printf '%s\n' "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb ${mirror%/debian}/debian-security bookworm-security main" |
  "${sudo[@]}" tee "$root/etc/apt/sources.list" >/dev/null
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  "${sudo[@]}" mkdir -p "$root/usr/local/share/ca-certificates"
  "${sudo[@]}" cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
"${sudo[@]}" mount -t proc proc "$root/proc"
for mount in dev sys; do
  "${sudo[@]}" mount --rbind "/$mount" "$root/$mount"
  "${sudo[@]}" mount --make-rslave "$root/$mount"
done
"${sudo[@]}" mkdir "$root/src"
git archive HEAD | "${sudo[@]}" tar -x -C "$root/src"

echo "== cd /src && $test_command   (in the root; the log in $log)"
if in_root sh -c "cd /src && $test_command" >"$log" 2>&1; then
  grep -E 'tests passed|tests failed' "$log" || true
  echo "$(count_root_packages) packages in the root at the end"
  echo "fresh_machine_test: passed in $((SECONDS - started)) s"
else
  tail -40 "$log"
  echo "fresh_machine_test: failed after $((SECONDS - started)) s (the log: $log)" >&2
  exit 1
fi
