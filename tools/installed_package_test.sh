#!/usr/bin/env bash
# A binary package built on one release, installed on another as a player upgrading their Debian
# would have it: in a minimal root of RELEASE made by debootstrap, `autopkgtest` installs DEB with
# what it depends on from RELEASE's archive and runs debian/tests of the committed tree on it.
#   tools/installed_package_test.sh RELEASE DEB [ROOT]
# such as, for the package built on Debian 12 installed on Debian 13:
#   tools/archive_build.sh bookworm
#   tools/installed_package_test.sh trixie build/archive-root-bookworm.out/melorin_1.0.0_amd64.deb
# RELEASE is bookworm, trixie or sid. ROOT (default build/installed-root-RELEASE) is made afresh
# and removed at the end; the log stays as ROOT.log. Needs root or sudo, and the Debian mirror
# (MELORIN_DEBIAN_MIRROR, default deb.debian.org).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/clean_root.sh
[ $# -ge 2 ] && [ -f "$2" ] || { echo "usage: $0 RELEASE DEB [ROOT]" >&2; exit 2; }
release=$1
deb=$(realpath "$2")
clean_root_release "$release"
started=$SECONDS

make_clean_root "$release" "${3:-build/installed-root-$release}"
log=$clean_root.log
mount_system_folders
copy_committed_tree src/melorin
"${clean_root_sudo[@]}" cp "$deb" "$clean_root/src/"
echo "== autopkgtest /src/$(basename "$deb") /src/melorin -- null   (in the $release root)"
if in_root sh -c "apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends autopkgtest &&
                  autopkgtest '/src/$(basename "$deb")' /src/melorin -- null" >"$log" 2>&1; then
  sed -n '/@@@@ summary$/,$p' "$log" | sed -n '2,/^autopkgtest/p' | grep -v '^autopkgtest'
  echo "installed_package_test $release: $(basename "$deb") installed and tested in" \
    "$((SECONDS - started)) s"
else
  tail -40 "$log"
  echo "installed_package_test $release: failed after $((SECONDS - started)) s (the log: $log)" >&2
  exit 1
fi
