#!/usr/bin/env bash
# Checks the Debian package's name, its control fields, its declared run-time dependencies and
# that it holds every installed file under /usr, the game in /usr/games, with a desktop entry
# that starts /usr/games/melorin in /usr/share/melorin.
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
depends=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6 libstdc++6; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

listing=$(dpkg-deb -c "$deb")
diff -u <(expected_files | sed 's|^|usr/|' | sort) \
  <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort) ||
  fail "the package's files differ from the expected list (- expected, + packaged)"
grep -q '^-rwxr-xr-x .* \./usr/games/melorin$' <<<"$listing" ||
  fail "usr/games/melorin is not executable"

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/net.melorin.Melorin.desktop
[ "$(desktop_key "$entry" Exec)" = /usr/games/melorin ] ||
  fail "the packaged desktop entry has Exec=$(desktop_key "$entry" Exec)"
[ "$(desktop_key "$entry" Path)" = /usr/share/melorin ] ||
  fail "the packaged desktop entry has Path=$(desktop_key "$entry" Path)"
echo "$(basename "$deb"): Depends: $(field Depends)"
