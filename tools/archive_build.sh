#!/usr/bin/env bash
# What Debian's builders do with the source package, on a clean Debian: in a minimal root made
# by debootstrap, the committed tree's declared build dependencies are installed
# (`apt-get build-dep ./`), `dpkg-buildpackage -us -uc` builds the source and binary packages
# (running the tests that need no display), `lintian --fail-on error,warning` checks the
# .changes, and `autopkgtest` runs debian/tests on the built package, installed in the root.
#   tools/archive_build.sh [RELEASE] [ROOT]
# RELEASE is bookworm (Debian 12, the default), trixie (Debian 13) or sid (unstable). ROOT
# (default build/archive-root-RELEASE) is made afresh and removed at the end; the packages and the
# full log stay in ROOT.out/. Needs root or sudo, and the Debian mirror (MELORIN_DEBIAN_MIRROR,
# default deb.debian.org). Takes some minutes, so it is not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/clean_root.sh
release=${1:-bookworm}
clean_root_release "$release"
started=$SECONDS

make_clean_root "$release" "${2:-build/archive-root-$release}"
out=$clean_root.out
rm -rf "$out"
mkdir -p "$out"
log=$out/log
mount_system_folders
copy_committed_tree src/melorin
elapsed() { echo "$((SECONDS - started)) s"; }

step() {
  echo "== $1 (after $(elapsed))"
  if ! in_root sh -c "cd /src/melorin && $1" >>"$log" 2>&1; then
    tail -40 "$log"
    echo "archive_build $release: '$1' failed after $(elapsed) (the log: $log)" >&2
    exit 1
  fi
}

step "apt-get build-dep -y -qq ./"
echo "$(count_root_packages) packages in the root"
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
step "dpkg-buildpackage -us -uc -j$jobs"
grep -E 'tests passed|tests failed' "$log" || true
"${clean_root_sudo[@]}" cp "$clean_root"/src/melorin[_-]* "$out/"
ls "$out"
step "apt-get install -y -qq --no-install-recommends lintian autopkgtest"
step "lintian --fail-on error,warning ../melorin_*.changes"
grep -E "^[EWIPX]: " "$log" || echo "lintian: nothing to say"
step "autopkgtest ../melorin_*.changes -- null"
sed -n '/@@@@ summary$/,$p' "$log" | sed -n '2,/^autopkgtest/p' | grep -v '^autopkgtest'
echo "archive_build $release: built, checked and tested in $(elapsed)"
