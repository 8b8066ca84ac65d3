#!/usr/bin/env bash
# Debian's own package checker finds no error and no warning in the package; its notes at the
# information level are shown too.
# Usage: lintian_test.sh DEB_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"
deb=$(deb_file "$1" "$2")
[ -f "$deb" ] || fail "no package $deb"
status=0
lintian --display-info --fail-on error,warning "$deb" || status=$?
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit $status)"
echo "lintian: no error and no warning in $(basename "$deb")"
