#!/usr/bin/env bash
# Installs what tarak needs, builds it and starts it: the window on a desktop,
# the chat in the terminal when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARAK_TESTS=OFF -DTARAK_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"

program=build/program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program/tarak" --console "$@"
fi
exec "$program/tarak" "$@"
