#!/usr/bin/env bash
# Checks the Debian package's name, its control fields, its declared run-time dependencies (no
# more than the program needs, the Wayland plugin only recommended), that it holds every
# installed file under /usr, the game in /usr/games, with a desktop entry that starts
# /usr/games/melorin in /usr/share/melorin, and its machine-readable copyright.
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
depends=$(names Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6 libstdc++6; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
# Nothing else is needed to run: the Wayland plugin, for one, is only recommended.
extra=$(grep -vx -e libqt6widgets6 -e libqt6gui6 -e libqt6core6 -e qt6-qpa-plugins -e libc6 \
  -e libstdc++6 -e libgcc-s1 <<<"$depends" || true)
[ -z "$extra" ] || fail "Depends names more than the program needs: $extra"
grep -qx qt6-wayland <<<"$(names Recommends)" ||
  fail "Recommends lacks qt6-wayland: $(field Recommends)"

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
copyright=$work/root/usr/share/doc/melorin/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the packaged copyright is not in Debian's machine-readable form"
grep -q '^Files: ravu/\*\.bmp data/icons/\*$' "$copyright" || fail "the packaged copyright omits the artwork"
echo "$(basename "$deb"): Depends: $(field Depends); Recommends: $(field Recommends)"
