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
appstreamcli validate --no-net "$prefix/share/metainfo/net.melorin.Melorin.metainfo.xml" ||
  fail "appstreamcli validate rejected the metadata"
appstreamcli validate-tree --no-net "$prefix" ||
  fail "appstreamcli validate-tree rejected the installed tree"
