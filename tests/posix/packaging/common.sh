# Helpers sourced by the packaging tests.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A fresh folder for the test's files, removed when the test ends.
work=$(mktemp -d "${TMPDIR:-/tmp}/melorin-packaging.XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# Installs the build folder $1 under prefix $2, printing the log only on failure.
install_to_prefix() {
  local log
  if ! log=$(cmake --install "$1" --prefix "$2" 2>&1); then
    echo "$log" >&2
    fail "cmake --install $1 --prefix $2 failed"
  fi
}

# The value of key $2 in the [Desktop Entry] group of desktop file $1 (the untranslated one).
desktop_key() {
  awk -v key="$2" '
    /^\[/ { inEntry = ($0 == "[Desktop Entry]"); next }
    inEntry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

# The Debian package that deb_build.sh made of version $2 in folder $1.
deb_file() {
  echo "$1/melorin_$2_$(dpkg --print-architecture).deb"
}

# Every file an install holds, relative to its prefix, sorted.
expected_files() {
  local n
  echo games/melorin
  for n in $(seq 1 18) def; do echo "share/melorin/ravu/$n.bmp"; done
  for n in 16 22 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${n}x${n}/apps/net.melorin.Melorin.png"
  done
  echo share/applications/net.melorin.Melorin.desktop
  echo share/metainfo/net.melorin.Melorin.metainfo.xml
  echo share/doc/melorin/copyright
  echo share/doc/melorin/changelog.gz
  echo share/man/man6/melorin.6.gz
}
