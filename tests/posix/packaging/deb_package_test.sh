#!/usr/bin/env bash
# Checks the Debian package's name, its control fields, its declared run-time dependencies (the
# packages of the libraries the game links and the X plugin, the Wayland plugin only
# recommended), that it holds every installed file under /usr, the game in /usr/games, with a
# desktop entry that starts /usr/games/melorin in /usr/share/melorin, and its machine-readable
# copyright.
# Usage: deb_package_test.sh DEB_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"
version=$2
deb=$(deb_file "$1" "$version")
[ -f "$deb" ] || fail "no package $(basename "$deb"): $(ls "$1")"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package melorin
expect_field Version "$version"
expect_field Section games
expect_field Architecture "$(dpkg --print-architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# The package names, without their version bounds.
names() { field "$1" | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//'; }
# The package that holds library $1 of this machine's architecture, as dpkg knows it.
library_package() {
  local owners
  owners=$(dpkg-query -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$1" 2>/dev/null |
    sed -n 's/^\([^:,]*\).*/\1/p' | sort -u)
  [ "$(wc -w <<<"$owners")" -eq 1 ] || fail "no single package holds $1: '$owners'"
  echo "$owners"
}
# Depends names the package of every library the game links, whatever this release calls it
# (Qt's core is libqt6core6 on Debian 12, libqt6core6t64 from 13 on), and the X plugin; nothing
# else is needed to run: the Wayland plugin, for one, is only recommended.
dpkg-deb -x "$deb" "$work/root"
linked=$(readelf -d "$work/root/usr/games/melorin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$linked" ] || fail "the packaged game links no library"
expected=qt6-qpa-plugins
for library in $linked; do
  owner=$(library_package "$library")
  expected+=$'\n'$owner
done
diff -u <(sort -u <<<"$expected") <(names Depends | sort -u) ||
  fail "Depends is not the packages of the linked libraries and qt6-qpa-plugins" \
    "(- expected, + Depends): $(field Depends)"
grep -qx qt6-wayland <<<"$(names Recommends)" ||
  fail "Recommends lacks qt6-wayland: $(field Recommends)"

listing=$(dpkg-deb -c "$deb")
# Beside the installed files the package may hold its lintian override, which debian/rules adds
# where the release's AppStream asks for a homepage (the lintian test shows where it is needed).
diff -u <(expected_files | sed 's|^|usr/|' | sort) \
  <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" |
    grep -vx usr/share/lintian/overrides/melorin | sort) ||
  fail "the package's files differ from the expected list (- expected, + packaged)"
grep -q '^-rwxr-xr-x .* \./usr/games/melorin$' <<<"$listing" ||
  fail "usr/games/melorin is not executable"

entry=$work/root/usr/share/applications/net.melorin.Melorin.desktop
[ "$(desktop_key "$entry" Exec)" = /usr/games/melorin ] ||
  fail "the packaged desktop entry has Exec=$(desktop_key "$entry" Exec)"
[ "$(desktop_key "$entry" Path)" = /usr/share/melorin ] ||
  fail "the packaged desktop entry has Path=$(desktop_key "$entry" Path)"
copyright=$work/root/usr/share/doc/melorin/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the packaged copyright is not in Debian's machine-readable form"
grep -q '^Files: ravu/\*\.bmp data/icons/\*$' "$copyright" || fail "the packaged copyright omits the artwork"
echo "$(basename "$deb"): Depends: $(field Depends); Recommends: $(field Recommends)"
