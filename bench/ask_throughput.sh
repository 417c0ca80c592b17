#!/usr/bin/env bash
# Answers per second of `tarak-slovnik ask` on the generated matching workload
# (three dictionary sizes), net of start and load, and the agreement of every
# chosen phrase with the reference results.
#
# Usage: bench/ask_throughput.sh [--workload DIR] [--generator FILE] [--runs N] [BUILD_DIR]
#   BUILD_DIR    a build holding bin/tarak-slovnik (default: build-perf, a Release build:
#                cmake -S . -B build-perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARAK_TESTS=OFF)
#   --workload   folder with dict_<k>x.txt, sentences.txt and expected_<k>x.txt;
#                without it the workload is generated into a temporary folder
#   --generator  the workload generator (gen_workload.js, needs node)
#   --runs       timed runs per size, the fastest counts (default 3)
set -euo pipefail

build=build-perf
workload=
generator=
runs=3
while [ $# -gt 0 ]; do
    case "$1" in
        --workload) workload=$2; shift 2 ;;
        --generator) generator=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        -h|--help) sed -n 2,16p "$0"; exit 0 ;;
        *) build=$1; shift ;;
    esac
done
tool="$build/bin/tarak-slovnik"
[ -x "$tool" ] || { echo "missing: $tool" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -z "$workload" ]; then
    [ -n "$generator" ] || { echo "give --workload DIR or --generator gen_workload.js" >&2; exit 2; }
    workload="$scratch/workload"
    node "$generator" "$workload" >/dev/null
fi

repeats=20
sentences="$workload/sentences.txt"
count=$(wc -l < "$sentences")
for _ in $(seq "$repeats"); do cat "$sentences"; done > "$scratch/all.txt"
head -n 1 "$sentences" > "$scratch/one.txt"

# The fastest of `runs` runs of the command after INPUT, reading INPUT, in seconds.
fastest() {
    local input=$1 best=
    shift
    for _ in $(seq "$runs"); do
        local start end t
        start=$(date +%s.%N)
        "$@" < "$input" > "$scratch/out.txt"
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
    done
    echo "$best"
}

printf '%-6s %10s %10s %14s %12s\n' size lines "load [ms]" "answers/s" agreement
for k in 1 10 100; do
    dict="$scratch/dict_${k}x.trx"
    "$tool" pack "$workload/dict_${k}x.txt" "$dict"
    lines=$(grep -c . "$workload/dict_${k}x.txt")
    one=$(fastest "$scratch/one.txt" "$tool" ask "$dict" --seed 1)
    all=$(fastest "$scratch/all.txt" "$tool" ask "$dict" --seed 1)
    rate=$(echo "($count * $repeats - 1) / ($all - $one)" | bc -l)
    # The tool counts phrase lines from the first dictionary line, as the reference does.
    agree=$(paste -d ' ' <(head -n "$count" "$scratch/out.txt" | cut -f1) <(cut -d ' ' -f1 "$workload/expected_${k}x.txt") \
        | awk '$1 == $2 { n++ } END { print n + 0 }')
    printf '%-6s %10d %10.0f %14.0f %7d/%d\n' "${k}x" "$lines" "$(echo "$one * 1000" | bc -l)" "$rate" "$agree" "$count"
done
