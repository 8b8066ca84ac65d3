#!/usr/bin/env bash
# The packager's build on a clean Debian: in a minimal root made by debootstrap, holding only
# a compiler, CMake, Make and Qt 6's development package (and what they depend on), the committed
# tree configures with `cmake -S . -B build -DBUILD_TESTING=OFF` and nothing more, builds the
# game and stages its install, as the README's "Building for a distribution" says. Fails if the
# configure step looked for anything the tests, benchmarks or fuzzing use, or built any of them.
#   tools/packager_build.sh [RELEASE] [ROOT]
# RELEASE is bookworm (Debian 12, the default), trixie (Debian 13) or sid (unstable). ROOT
# (default build/packager-root-RELEASE) is made afresh and removed at the end. Needs root or sudo,
# and a Debian mirror (MELORIN_DEBIAN_MIRROR, default deb.debian.org). Takes some minutes, so it
# is not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/clean_root.sh
packages=(g++ cmake make qt6-base-dev)
release=${1:-bookworm}
clean_root_release "$release"
started=$SECONDS

make_clean_root "$release" "${2:-build/packager-root-$release}"
root=$clean_root
mount_system_folders  # /proc for the build tools that ask how many processors there are
echo "$(count_root_packages) packages in the minimal root after $((SECONDS - started)) s"

echo "== apt-get install --no-install-recommends ${packages[*]}"
in_root apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${packages[@]}" \
  >/dev/null
echo "$(count_root_packages) packages in the root after $((SECONDS - started)) s;" \
  "$(in_root g++ --version | head -1); $(in_root cmake --version | head -1)"

echo "== cmake -S . -B build -DBUILD_TESTING=OFF (in the committed tree)"
copy_committed_tree src
in_root sh -c 'cd /src && cmake -S . -B build -DBUILD_TESTING=OFF' >/dev/null
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
in_root sh -c "cd /src && cmake --build build -j $jobs" >/dev/null
in_root sh -c 'cd /src && DESTDIR=$PWD/staged cmake --install build --prefix /usr' >/dev/null

# Names the cache would hold, had the configure step looked for them.
looked_for=$(grep -E '^(GTEST_|GTest_|GMOCK_|benchmark_|Qt6Test_|STB_)' \
  "$root/src/build/CMakeCache.txt" || true)
[ -z "$looked_for" ] || { echo "the configure step looked for: $looked_for" >&2; exit 1; }
[ -x "$root/src/staged/usr/games/melorin" ] || { echo "no usr/games/melorin staged" >&2; exit 1; }
for program in game_tests bmp_tests melorin_qt_tests bmp_decode_bench fuzz_bmp; do
  [ ! -e "$root/src/build/$program" ] || { echo "built $program too" >&2; exit 1; }
done
echo "programs built: $(cd "$root/src/build" && find . -maxdepth 1 -type f -perm -u+x -printf '%P ')"
echo "packager_build $release: built and installed in $((SECONDS - started)) s"
