#!/usr/bin/env bash
# Installs every Debian package that building, testing, fuzzing, benchmarking
# and packaging the game need, on Linux and cross-built for Windows, then the browser
# tests' npm tools. Does nothing when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  xvfb xauth xfwm4 dbus dbus-x11 xdotool x11-utils x11-apps imagemagick python3
  weston xwayland qt6-wayland mutter  # the Wayland desktops: tests/posix/real_window/wayland_window_test.py
  libx11-dev libxext-dev libxtst-dev
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev debhelper file lintian
  g++-mingw-w64-x86-64-posix googletest wine wine64 nsis
  python3-pefile 7zip  # the protections of the Windows program as it ships: tests/win32/packages
  debootstrap  # the packager's build on a clean root: tools/packager_build.sh
  emscripten node-acorn optipng  # the browser build: cmake --preset web
  chromium firefox-esr  # the browser tests and benchmarks: tests/web/browser, bench/web
  nginx  # the site served as a host serves it: tests/web/browser/nginx_site.mjs, bench/web
)
# node and npm run the browser tests. Debian's own (nodejs 18, npm 9) do; a newer node installed
# from elsewhere brings its own npm and stands in for Debian's packages, which conflict with it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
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
root=$(cd "$(dirname "$0")/.." && pwd)
lock_sum=$(sha256sum "$root/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$root/node_modules/.lock-sum" 2>/dev/null)" != "$lock_sum" ]; then
  (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  echo "$lock_sum" >"$root/node_modules/.lock-sum"
fi
