#!/usr/bin/env bash
# The README's test command on a fresh Debian: in a minimal root made by debootstrap, with
# nothing installed beyond it, the committed tree runs the second command of the README's opening
# block (the first builds and starts the game), which must install all it needs itself and pass.
#   tools/fresh_machine_test.sh [RELEASE] [ROOT]
# RELEASE is bookworm (Debian 12, the default), trixie (Debian 13) or sid (unstable). ROOT
# (default build/fresh-root-RELEASE) is made afresh and removed at the end. The root gets the
# package sources of an installation of that release and this machine's own certificate
# authorities (/usr/local/share/ca-certificates), which its network may need for HTTPS. What it
# downloads is kept for the next run (tools/clean_root.sh says where and why that is safe). The
# full log is kept as ROOT.log. Needs root or sudo, and the Debian mirror and npm's registry
# (MELORIN_DEBIAN_MIRROR, default deb.debian.org); takes about as long as a first
# `bash tools/test.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/clean_root.sh
release=${1:-bookworm}
clean_root_release "$release"
started=$SECONDS

test_command=$(awk '/^```sh$/ { block++; next } block == 1 && /^```$/ { exit }
                    block == 1 && ++line == 2 { print }' README.md)
[ -n "$test_command" ] || { echo "the README opens with no test command" >&2; exit 1; }

make_clean_root "$release" "${2:-build/fresh-root-$release}"
log=$clean_root.log
echo "$(count_root_packages) packages in the minimal $release root after $((SECONDS - started)) s"
trust_machine_authorities
mount_system_folders
copy_committed_tree src

echo "== cd /src && $test_command   (in the $release root; the log in $log)"
if in_root sh -c "cd /src && $test_command" >"$log" 2>&1; then
  grep -E '^set up in |^built |tests passed|tests failed|^Total Test time' "$log" || true
  echo "$(count_root_packages) packages in the root at the end"
  echo "fresh_machine_test $release: passed in $((SECONDS - started)) s"
else
  tail -40 "$log"
  echo "fresh_machine_test $release: failed after $((SECONDS - started)) s (the log: $log)" >&2
  exit 1
fi
