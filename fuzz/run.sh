#!/usr/bin/env bash
# Runs the fuzz targets of a build configured with -DTARAK_FUZZ=ON:
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# Each target (all of them when none is named) runs for SECONDS on its seeds
# (fuzz/corpus/<target> and the build's generated ones); inputs it finds go to
# a scratch folder, so the repository's seeds stay as they are. A crash stops
# the run with the failing input kept under BUILD_DIR/fuzz/crashes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
seconds="${2:?seconds per target}"
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in "$build"/fuzz/fuzz_*; do
        [ -x "$t" ] && [ "$(basename "$t")" != fuzz_make_seeds ] && targets+=("$(basename "$t" | sed 's/^fuzz_//')")
    done
fi
crashes="$build/fuzz/crashes"
mkdir -p "$crashes"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
failed=0
passed_count=0
failed_count=0
for t in "${targets[@]}"; do
    corpora=("$scratch/$t")
    mkdir -p "$scratch/$t"
    [ -d "$here/corpus/$t" ] && corpora+=("$here/corpus/$t")
    [ -d "$build/fuzz/seeds/$t" ] && corpora+=("$build/fuzz/seeds/$t")
    log="$scratch/$t.log"
    if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$crashes/$t-" "${corpora[@]}" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$t: ${runs:-?} executions in ${seconds} s, no failure"
        passed_count=$((passed_count + 1))
    else
        failed=1
        failed_count=$((failed_count + 1))
        echo "$t: FAILED (input kept in $crashes)"
        tail -40 "$log"
    fi
done
echo "fuzz: $passed_count passed, $failed_count failed"
exit $failed
