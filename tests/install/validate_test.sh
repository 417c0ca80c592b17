#!/usr/bin/env bash
# validate_test.sh desktop|metainfo FILE...: the freedesktop validators on
# the installed files, desktop-file-validate for menu entries and appstreamcli
# (without the network) for AppStream data; any error fails.
# Exits 77 (skipped) when the validator is missing
# (scripts/install-deps.sh --tests installs desktop-file-utils and appstream).
set -euo pipefail
kind=$1
shift

case $kind in
desktop) command=(desktop-file-validate) ;;
metainfo) command=(appstreamcli validate --no-net --pedantic) ;;
*)
    echo "unknown kind $kind" >&2
    exit 2
    ;;
esac
if ! command -v "${command[0]}" >/dev/null; then
    echo "skipped: ${command[0]} is not installed" >&2
    exit 77
fi
for file in "$@"; do
    [ -f "$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
done
"${command[@]}" "$@"
