# A clean Debian root for the tools that show what a fresh machine does with the project
# (packager_build.sh, fresh_machine_test.sh, archive_build.sh); sourced by them, after
# `set -euo pipefail`.
#   clean_root_release NAME  checks that NAME is a release these tools know (bookworm, trixie,
#                          sid), or exits with a usage line
#   make_clean_root RELEASE ROOT
#                          makes ROOT afresh with `debootstrap --variant=minbase RELEASE`, with
#                          the package sources of an installation of that release (for a stable
#                          release: its updates and its security fixes beside it); when the tool
#                          exits, what still runs in ROOT is ended, what is mounted there
#                          unmounted, and ROOT removed
#   mount_system_folders   mounts /proc, /dev and /sys in it, for programs that need them
#   in_root COMMAND...     runs COMMAND as root in it, with a plain environment
# The packages that debootstrap and apt fetch, and the npm packages of the lock file, are kept
# between runs in MELORIN_ROOT_CACHE (default /var/cache/melorin-roots), a folder a release: apt
# checks every package it takes from there against the release's signed index, and npm every
# package against the lock file's hashes, so a file changed there is fetched again, never used.
# Two tools that make roots of one release at once take turns: the second waits for the first.
# Unstable's index on the mirror can be older than its "Valid-Until" date by the time a machine
# reads it: for sid alone apt is told not to check that date (its signatures are still checked).
# Needs root or sudo, and a Debian mirror (MELORIN_DEBIAN_MIRROR, default deb.debian.org).

clean_root_sudo=()
[ "$(id -u)" -ne 0 ] && clean_root_sudo=(sudo)
clean_root_mirror=${MELORIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
clean_root_cache=${MELORIN_ROOT_CACHE:-/var/cache/melorin-roots}
clean_root_releases=(bookworm trixie sid)
clean_root=

clean_root_release() {
  local release
  for release in "${clean_root_releases[@]}"; do
    [ "$1" != "$release" ] || return 0
  done
  echo "usage: $(basename "$0") [${clean_root_releases[*]// /|}] [ROOT]: no release '$1'" >&2
  exit 2
}

in_root() {
  "${clean_root_sudo[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive chroot "$clean_root" "$@"
}

# Refuses to delete a root that still has something mounted inside it.
remove_clean_root() {
  [ -e "$clean_root" ] || return 0
  local pid mount
  for pid in /proc/[0-9]*; do
    if [ "$("${clean_root_sudo[@]}" readlink "$pid/root" 2>/dev/null)" = "$clean_root" ]; then
      "${clean_root_sudo[@]}" kill -KILL "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  # The deepest first, each with what is mounted below it.
  findmnt -rn -o TARGET | grep "^$clean_root/" | sort -r | while read -r mount; do
    ! mountpoint -q "$mount" || "${clean_root_sudo[@]}" umount -R "$mount" || true
  done
  if findmnt -rn -o TARGET | grep -q "^$clean_root/"; then
    echo "$(basename "$0"): $clean_root still has mounts; not removing it" >&2
    return 1
  fi
  "${clean_root_sudo[@]}" rm -rf "$clean_root"
}

# Mounts the host's folder $1 (made if missing) at $2 in the root.
bind_cache() {
  "${clean_root_sudo[@]}" mkdir -p "$1" "$clean_root$2"
  "${clean_root_sudo[@]}" mount --bind "$1" "$clean_root$2"
}

make_clean_root() {
  local release=$1 cache=$clean_root_cache/$1
  clean_root_release "$release"
  clean_root=$(realpath -m "$2")
  trap remove_clean_root EXIT
  remove_clean_root
  mkdir -p "$(dirname "$clean_root")"
  "${clean_root_sudo[@]}" mkdir -p "$cache/debs"
  # apt and npm each lock their cache while they fill it: two roots of one release at once take
  # turns, the second waiting for the first to end.
  "${clean_root_sudo[@]}" touch "$cache/lock"
  exec {clean_root_lock}<"$cache/lock"
  if ! flock -n "$clean_root_lock"; then
    echo "waiting for the other tool that uses $cache to end"
    flock "$clean_root_lock"
  fi
  echo "== debootstrap --variant=minbase $release $clean_root $clean_root_mirror"
  "${clean_root_sudo[@]}" debootstrap --variant=minbase --cache-dir="$cache/debs" "$release" \
    "$clean_root" "$clean_root_mirror" >"$clean_root.debootstrap.log" 2>&1 ||
    { tail -20 "$clean_root.debootstrap.log" >&2; exit 1; }
  rm -f "$clean_root.debootstrap.log"
  if [ "$release" = sid ]; then
    echo "deb $clean_root_mirror sid main"
  else
    printf '%s\n' "deb $clean_root_mirror $release main" \
      "deb $clean_root_mirror $release-updates main" \
      "deb ${clean_root_mirror%/debian}/debian-security $release-security main"
  fi | "${clean_root_sudo[@]}" tee "$clean_root/etc/apt/sources.list" >/dev/null
  if [ "$release" = sid ]; then
    echo "unstable: apt checks its index's signatures, not its Valid-Until date (the mirror's" \
      "index may be older than this machine's clock)"
    echo 'Acquire::Check-Valid-Until "false";' |
      "${clean_root_sudo[@]}" tee "$clean_root/etc/apt/apt.conf.d/10melorin-sid" >/dev/null
  fi
  bind_cache "$cache/debs" /var/cache/apt/archives
  bind_cache "$cache/npm" /root/.npm
  in_root apt-get update -qq
}

mount_system_folders() {
  local mount
  "${clean_root_sudo[@]}" mount -t proc proc "$clean_root/proc"
  for mount in dev sys; do
    "${clean_root_sudo[@]}" mount --rbind "/$mount" "$clean_root/$mount"
    "${clean_root_sudo[@]}" mount --make-rslave "$clean_root/$mount"
  done
}

# This machine's own certificate authorities (/usr/local/share/ca-certificates), which its
# network may need for HTTPS, such as npm's registry.
trust_machine_authorities() {
  if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    "${clean_root_sudo[@]}" mkdir -p "$clean_root/usr/local/share/ca-certificates"
    "${clean_root_sudo[@]}" cp /usr/local/share/ca-certificates/*.crt \
      "$clean_root/usr/local/share/ca-certificates/"
    # ca-certificates, once installed there, adds them to the root's bundle (Debian's node reads
    # that too); a root that has it already is told now.
    in_root sh -c '! command -v update-ca-certificates >/dev/null || update-ca-certificates' \
      >/dev/null
  fi
}

# The committed tree in ROOT/$1.
copy_committed_tree() {
  "${clean_root_sudo[@]}" mkdir -p "$clean_root/$1"
  git archive HEAD | "${clean_root_sudo[@]}" tar -x -C "$clean_root/$1"
}

count_root_packages() {
  in_root dpkg-query -W -f '${Status}\n' | grep -c 'install ok installed'
}
