#!/usr/bin/env bash
# Builds the Debian package as a packager does, with dpkg-buildpackage from debian/, in a copy of
# the source tree inside OUT_DIR, where the packages land; the tests that look at it check it.
# Its build runs no tests of its own (nocheck): this suite runs them.
# Usage: deb_build.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
source=$1
out=$2
rm -rf "$out"
mkdir -p "$out/melorin"
# The tree as a clone holds it, less what builds and test runs leave in it.
tar -C "$source" --exclude=./.git --exclude=./build --exclude=./node_modules --exclude=./staged \
  --exclude=__pycache__ -cf - . | tar -C "$out/melorin" -xf -
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
if ! log=$(cd "$out/melorin" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
  DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b 2>&1); then
  echo "$log" >&2
  fail "dpkg-buildpackage failed"
fi
ls "$out"/*.deb
