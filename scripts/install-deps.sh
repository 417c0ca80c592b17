#!/usr/bin/env bash
# Installs the Debian 12 packages tarak is built, run and tested with.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libx11-dev zlib1g-dev libsdl2-mixer-dev
    fonts-dejavu-core timgm6mb-soundfont xdg-utils qt6-translations-l10n tzdata
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dbus-daemon faketime openbox xdotool x11-utils)
    # The kill test is a python3 script; the fuzz targets need clang and its libFuzzer runtime.
    packages+=(python3 clang libclang-rt-14-dev)
    # A test of the download-time plugin builds a Czech locale (decimal comma) from the locale sources.
    packages+=(locales)
    # The install tests: the freedesktop validators, the Debian package
    # (dpkg-shlibdeps computes its dependencies) judged by lintian, and chattr,
    # by which root makes the installed program folder read-only.
    packages+=(desktop-file-utils appstream lintian dpkg-dev e2fsprogs)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
