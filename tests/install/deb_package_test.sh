#!/usr/bin/env bash
# deb_package_test.sh CPACK BUILD TARAK_ID KARTOT_ID: makes the Debian package
# of the build as the README says (cpack -G DEB), checks its relations
# (libraries computed, the sound library only recommended), unpacks it and
# runs the stripped programs from it, from their menu entries too (as
# installed_desktop_test.sh does where an X server can be had), and lets
# lintian judge it: no errors.
# Exits 77 (skipped) when dpkg-shlibdeps (dpkg-dev) or lintian is missing
# (scripts/install-deps.sh --tests installs them).
set -euo pipefail
cpack=$1
build=$2
tarak_id=$3
kartot_id=$4

for tool in dpkg-shlibdeps dpkg-deb lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed" >&2
        exit 77
    fi
done

work=$(mktemp -d)
trap 'chattr -R -i "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cpack" -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/tarak_*.deb)
[ -f "${debs[0]}" ] || fail "no package made: $(cat "$work/cpack.log")"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "Depends lacks $library: $depends"
done
[[ $depends != *sdl* ]] || fail "the sound library is a dependency: $depends"
[[ $(field Recommends) == *libsdl2-mixer-2.0-0* ]] || fail "Recommends lacks SDL2_mixer: $(field Recommends)"
[ "$(field Package)" = tarak ] || fail "the package is called $(field Package)"

# What the package installs runs: the stripped programs, through the links.
dpkg-deb -x "$deb" "$work/root"
for command in tarak tarak-slovnik; do
    out=$(cd "$work" && "$work/root/usr/bin/$command" --version) || fail "$command --version failed"
    [ "$out" = "$command $(field Version)" ] || fail "$command --version says \"$out\""
done
for program in usr/lib/tarak/tarak usr/lib/tarak/pluginy/kartot usr/bin/tarak-slovnik; do
    if readelf -S "$work/root/$program" | grep -q '\.symtab'; then
        fail "$program is not stripped"
    fi
done

status=0
"$(dirname "$0")/installed_desktop_test.sh" "$work/root" "$tarak_id" "$kartot_id" >/dev/null || status=$?
[ "$status" = 0 ] || [ "$status" = 77 ] || fail "the programs of the package do not start from the menu as they should"

# Errors fail; warnings are shown for the reader.
status=0
lintian --fail-on error -L ">=warning" "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] || fail "lintian reports errors"
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(field Installed-Size) KiB"
