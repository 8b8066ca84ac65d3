#!/usr/bin/env bash
# Every test this build folder lists has a printable name that says which case it is: no
# parameter bytes or addresses, which change between builds and break `ctest --rerun-failed`,
# and no table case known only by its index.
# Usage: test_names_test.sh BUILD_DIR
set -euo pipefail
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "FAIL: ctest lists no tests in $1" >&2; exit 1; }
bad=$(LC_ALL=C grep -E '[^[:print:]]|#|GetParam|TypeParam|/[0-9]+$|^.{161,}$' <<<"$names" || true)
if [ -n "$bad" ]; then
  echo "FAIL: test names with parameter bytes, bare indices or over 160 characters:" >&2
  echo "$bad" >&2
  exit 1
fi
echo "$(wc -l <<<"$names") test names, all printable and named"
