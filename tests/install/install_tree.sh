#!/usr/bin/env bash
# install_tree.sh setup|cleanup CMAKE BUILD ROOT: installs the build under
# ROOT as `DESTDIR=ROOT cmake --install BUILD --prefix /usr` does (setup), or
# removes ROOT (cleanup). Both first undo what a test that died may have
# left: the immutable flag by which root's tests make a folder read-only.
set -euo pipefail
action=$1
cmake=$2
build=$3
root=$4

if [ -e "$root" ]; then
    chattr -R -i "$root" 2>/dev/null || true
    chmod -R u+w "$root"
    rm -rf "$root"
fi
if [ "$action" = setup ]; then
    DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
fi
