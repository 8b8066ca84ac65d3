#!/usr/bin/env bash
# An install into a fresh prefix holds exactly the program (in games/), its pictures, its icons,
# its desktop entry, its metadata, its manual page, its changelog and its licence, copied
# unchanged, and the entry's Exec= and Path= name the program and the pictures' folder under
# that prefix.
# Usage: installed_files_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$1
source_dir=$2
prefix=$work/prefix
install_to_prefix "$build" "$prefix"

diff -u <(expected_files | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected list (- expected, + installed)"

[ -x "$prefix/games/melorin" ] || fail "games/melorin is not executable"
for n in $(seq 1 18) def; do
  cmp "$source_dir/ravu/$n.bmp" "$prefix/share/melorin/ravu/$n.bmp" || fail "ravu/$n.bmp changed"
done
for n in 16 22 24 32 48 64 128 256; do
  icon=icons/hicolor/${n}x${n}/apps/net.melorin.Melorin.png
  cmp "$source_dir/data/$icon" "$prefix/share/$icon" || fail "$icon changed"
done
cmp "$source_dir/LICENSE" "$prefix/share/doc/melorin/copyright" || fail "the licence changed"

entry=$prefix/share/applications/net.melorin.Melorin.desktop
exec=$(desktop_key "$entry" Exec)
[ "$exec" = "$prefix/games/melorin" ] || fail "Exec=$exec, expected $prefix/games/melorin"
path=$(desktop_key "$entry" Path)
[ "$path" = "$prefix/share/melorin" ] || fail "Path=$path, expected $prefix/share/melorin"
echo "installed $(expected_files | wc -l) files under $prefix; Exec=$exec Path=$path"
