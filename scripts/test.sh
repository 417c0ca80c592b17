#!/usr/bin/env bash
# Installs what the tests need, builds everything with warnings as errors and
# runs every test, then (when clang is there) a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARAK_WERROR=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)" --timeout 300

# The fuzz targets: a second, sanitized build of the readers alone, and a few
# seconds of each (fuzz/run.sh BUILD SECONDS runs them longer).
cd ..
if command -v clang++ >/dev/null; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTARAK_FUZZ=ON -DTARAK_TESTS=OFF -DTARAK_BENCHMARKS=OFF >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets
    fuzz/run.sh build-fuzz 5
else
    echo "clang++ not found: the fuzz targets are not run"
fi
