# A clean Debian 12 root for the tools that show what a fresh machine does with the project
# (packager_build.sh, fresh_machine_test.sh, archive_build.sh); sourced by them, after
# `set -euo pipefail`.
#   make_clean_root ROOT   makes ROOT afresh with `debootstrap --variant=minbase bookworm`, with
#                          the package sources of a Debian 12 installation (bookworm, its updates
#                          and its security fixes); when the tool exits, what still runs in ROOT
#                          is ended, what is mounted there unmounted, and ROOT removed
#   mount_system_folders   mounts /proc, /dev and /sys in it, for programs that need them
#   in_root COMMAND...     runs COMMAND as root in it, with a plain environment
# Needs root or sudo, and a Debian mirror (MELORIN_DEBIAN_MIRROR, default deb.debian.org).

clean_root_sudo=()
[ "$(id -u)" -ne 0 ] && clean_root_sudo=(sudo)
clean_root_mirror=${MELORIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
clean_root=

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
  for mount in dev sys proc; do
    ! mountpoint -q "$clean_root/$mount" || "${clean_root_sudo[@]}" umount -R "$clean_root/$mount"
  done
  if findmnt -rn -o TARGET | grep -q "^$clean_root/"; then
    echo "$(basename "$0"): $clean_root still has mounts; not removing it" >&2
    return 1
  fi
  "${clean_root_sudo[@]}" rm -rf "$clean_root"
}

make_clean_root() {
  clean_root=$(realpath -m "$1")
  trap remove_clean_root EXIT
  remove_clean_root
  mkdir -p "$(dirname "$clean_root")"
  echo "== debootstrap --variant=minbase bookworm $clean_root $clean_root_mirror"
  "${clean_root_sudo[@]}" debootstrap --variant=minbase bookworm "$clean_root" "$clean_root_mirror" \
    >"$clean_root.debootstrap.log" 2>&1 || { tail -20 "$clean_root.debootstrap.log" >&2; exit 1; }
  rm -f "$clean_root.debootstrap.log"
  printf '%s\n' "deb $clean_root_mirror bookworm main" \
    "deb $clean_root_mirror bookworm-updates main" \
    "deb ${clean_root_mirror%/debian}/debian-security bookworm-security main" |
    "${clean_root_sudo[@]}" tee "$clean_root/etc/apt/sources.list" >/dev/null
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
