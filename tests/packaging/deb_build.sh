#!/usr/bin/env bash
# Builds the Debian package with CPack into OUT_DIR, for the tests that look at it.
# Usage: deb_build.sh BUILD_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$1
out=$2
rm -rf "$out"
if ! log=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" 2>&1); then
  echo "$log" >&2
  fail "cpack failed"
fi
ls "$out"/*.deb
