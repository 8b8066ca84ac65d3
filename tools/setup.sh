#!/usr/bin/env bash
# Installs every Debian package that building, testing, fuzzing, benchmarking
# and packaging the game need, on Linux and cross-built for Windows, then the browser
# tests' npm tools. Does nothing when they are all present.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# What every build needs, and the real-window tests' X sessions (tests/harness) on both desktop
# systems; then what each system brings, the MELORIN_SETUP_PACKAGES of its cmake/<system>.cmake.
packages=(
  build-essential cmake ninja-build pkg-config
  clang clang-format libclang-rt-dev  # the fuzzer: cmake --preset fuzz
  xvfb xauth xfwm4 dbus dbus-x11 xdotool x11-utils x11-apps imagemagick python3
  fonts-dejavu-core
)
for file in "$root"/cmake/*.cmake; do
  # The words between "set(MELORIN_SETUP_PACKAGES" and the next ")", comments left out.
  read -r -a brought <<<"$(sed 's/#.*//' "$file" |
    sed -n '/^set(MELORIN_SETUP_PACKAGES/,/)/{s/^set(MELORIN_SETUP_PACKAGES//; s/).*//; p}' |
    tr '\n' ' ')"
  packages+=("${brought[@]}")
done
# node and npm run the browser tests. Debian's own (nodejs 18, npm 9) do; a newer node installed
# from elsewhere brings its own npm and stands in for Debian's packages, which conflict with it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
# A word "a|b" is one package that releases name differently: present under any of its names,
# installed under the first name that this release's package lists hold.
missing=()
for p in "${packages[@]}"; do
  present=false
  for name in ${p//|/ }; do
    if installed "$name"; then present=true; fi
  done
  $present || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  for i in "${!missing[@]}"; do
    for name in ${missing[i]//|/ }; do
      if apt-cache policy "$name" 2>/dev/null | grep -q 'Candidate: [^(]'; then
        missing[i]=$name
        break
      fi
    done
  done
  "${sudo[@]}" apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
  # Debian's nginx starts a system server on port 80 where services may start. The tests and
  # benchmarks start nginx of their own, so the one installed here is stopped and kept from
  # starting with the machine; a server the machine ran before is left alone.
  if [[ " ${missing[*]} " == *" nginx "* ]]; then
    if [ -d /run/systemd/system ]; then
      "${sudo[@]}" systemctl disable --now --quiet nginx || true
    else
      "${sudo[@]}" update-rc.d nginx disable >/dev/null 2>&1 || true
      "${sudo[@]}" invoke-rc.d nginx stop >/dev/null 2>&1 || true
    fi
  fi
fi

# The browser tests' node tools, exactly as package-lock.json pins them; installed again only
# when the lock file changes. No package among them runs an install script or fetches a browser.
lock_sum=$(sha256sum "$root/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$root/node_modules/.lock-sum" 2>/dev/null)" != "$lock_sum" ]; then
  (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  echo "$lock_sum" >"$root/node_modules/.lock-sum"
fi
