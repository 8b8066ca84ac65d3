# A clean Debian 12 root for the tools that show what a fresh machine does with the project
# (packager_build.sh, fresh_machine_test.sh); sourced by them, after `set -euo pipefail`.
#   make_clean_root ROOT   makes ROOT afresh with `debootstrap --variant=minbase bookworm` and
#                          removes it again when the tool exits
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
}

count_root_packages() {
  in_root dpkg-query -W -f '${Status}\n' | grep -c 'install ok installed'
}
