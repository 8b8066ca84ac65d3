#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass their validators, and the metadata
# finds the desktop entry it launches in the installed tree.
# Usage: validate_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
prefix=$work/prefix
install_to_prefix "$1" "$prefix"

desktop-file-validate "$prefix/share/applications/net.melorin.Melorin.desktop" ||
  fail "desktop-file-validate rejected the desktop entry"

# What appstreamcli may say of the metadata, one issue (its tag and what follows) a line:
#  - AppStream 1.0 on asks for the project's homepage, a warning that fails the validation: the
#    project has no web site to name (debian/rules then overrides lintian's warning of it);
#  - AppStream 0.16 knows the developer only by <developer_name>, which 1.0 deprecates, and
#    notes the <developer> element as a tag it does not know.
known_gaps='url-homepage-missing
unknown-tag developer'
# Runs appstreamcli with arguments $@ (its command first); fails on any issue it reports other
# than those, and on a failed validation unless a known gap explains it.
validate() {
  local what=$1 output status=0 issues unknown
  output=$(appstreamcli "$@" 2>&1) || status=$?
  echo "$output"
  issues=$(sed -nE 's/^ *[EWI]: [^:]*:[^:]*: //p' <<<"$output")
  unknown=$(grep -vxF "$known_gaps" <<<"$issues" || true)
  [ -z "$unknown" ] || fail "appstreamcli $what reports: $unknown"
  if [ "$status" -ne 0 ]; then
    grep -qxF url-homepage-missing <<<"$issues" ||
      fail "appstreamcli $what failed (status $status) and names no issue"
    echo "appstreamcli $what: failed only for the homepage the project does not have"
  fi
}
validate validate --no-net "$prefix/share/metainfo/net.melorin.Melorin.metainfo.xml"
validate validate-tree --no-net "$prefix"
