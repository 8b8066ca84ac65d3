#!/usr/bin/env bash
# Builds every artefact twice and compares the two byte for byte: the Debian package, the Windows
# program with its zip and its installer, and the browser's site folder.
#   tools/reproducibility.sh [-j JOBS] [deb] [windows] [web]      (all three when none is named)
# Each build is a clone of the committed tree (HEAD), built by the README's own commands with no
# SOURCE_DATE_EPOCH set (the package's without its build's tests, which do not change it). The
# two builds differ in what must not matter: the folder (the first in
# build/reproducibility/1/melorin, the second in a longer one, under another name), the umask
# (022, then 077), the time zone (UTC, then UTC+14) and the time (the second starts when the first
# has ended, from a clone made then). The site folder is compared as what a host publishes: each
# file's path, mode and bytes.
# Prints one line per artefact, "identical" or "differs"; for one that differs, diffoscope (Debian's
# diffoscope-minimal is enough) writes what differs into build/reproducibility/<artefact>.diff.
# The exit status is 0 only when every artefact is identical. Needs what tools/setup.sh installs;
# JOBS (the machine's processors unless given) is passed to every build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
if [ "${1:-}" = -j ]; then
  jobs=$2
  shift 2
fi
systems=("$@")
[ ${#systems[@]} -gt 0 ] || systems=(deb windows web)
for system in "${systems[@]}"; do
  case $system in
    deb | windows | web) ;;
    *) echo "usage: $0 [-j JOBS] [deb] [windows] [web]" >&2; exit 2 ;;
  esac
done

work=$root/build/reproducibility
rm -rf "$work"
mkdir -p "$work"
folders=("$work/1/melorin" "$work/second-build/another-name-for-the-clone")
umasks=(022 077)
zones=(UTC Pacific/Kiritimati)

build_deb() {
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b
}

build_windows() {
  cmake --preset windows && cmake --build --preset windows -j "$jobs" && (cd build/windows && cpack)
}

build_web() {
  cmake --preset web && cmake --build --preset web -j "$jobs"
  # The site as a host publishes it: paths, modes and contents, none of the build's own times.
  tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf ../site.tar -C build/web site
}

# The artefacts of each system, relative to its clone (dpkg-buildpackage puts its packages in
# the folder above).
artefacts_deb() { (cd "$1" && ls -- ../*.deb); }
artefacts_windows() {
  (cd "$1" && ls -- build/windows/melorin.exe build/windows/melorin-*-win64.zip \
    build/windows/melorin-*-win64.exe)
}
artefacts_web() { echo ../site.tar; }

for system in "${systems[@]}"; do
  for run in 0 1; do
    folder=${folders[$run]}
    log=$work/$system-$((run + 1)).log
    echo "== $system, build $((run + 1)): $folder, umask ${umasks[$run]}, TZ=${zones[$run]}," \
      "$(date -u '+%H:%M:%S') UTC"
    rm -rf "$(dirname "$folder")"
    mkdir -p "$(dirname "$folder")"
    if ! (umask "${umasks[$run]}" && export TZ=${zones[$run]} && unset SOURCE_DATE_EPOCH &&
      git clone --quiet --no-hardlinks "$root" "$folder" && cd "$folder" &&
      "build_$system") >"$log" 2>&1; then
      tail -30 "$log"
      echo "$system: build $((run + 1)) failed (its log: $log)" >&2
      exit 1
    fi
  done
  while read -r artefact; do
    one=${folders[0]}/$artefact
    two=${folders[1]}/$artefact
    name=$(basename "$artefact")
    if [ ! -e "$two" ]; then
      printf '%-8s %-32s missing from the second build\n' "$system" "$name"
      failed=1
    elif cmp -s "$one" "$two"; then
      printf '%-8s %-32s identical\n' "$system" "$name"
    else
      failed=1
      report=$work/$name.diff
      if command -v diffoscope >/dev/null; then
        diffoscope --text "$report" "$one" "$two" >/dev/null 2>&1 || true
        printf '%-8s %-32s differs (diffoscope: %s)\n' "$system" "$name" "$report"
      else
        printf '%-8s %-32s differs (apt-get install diffoscope-minimal to see how)\n' \
          "$system" "$name"
      fi
    fi
  done < <("artefacts_$system" "${folders[0]}")
done
[ -z "${failed:-}" ]
