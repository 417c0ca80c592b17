#!/usr/bin/env bash
# Asks the shipped dictionary every sentence of eval/vety.txt and reports the
# share of sentences that found a phrase (rather than a critique or a generic
# reply), overall and for the sentences typed without diacritics.
#
# Usage: eval/evaluate.sh [BUILD_DIR] [--gender muz|zena] [--set FILE] [--show]
#   BUILD_DIR  build directory holding bin/tarak-slovnik and program/slovnik.trx
#              (default: build)
#   --set      sentence file (default: eval/vety.txt; eval/vety-kontrolni.txt
#              is a second set kept apart from tuning the dictionary)
#   --show     also print every sentence with its reply (marked "-" when
#              unmatched, "~" when only a catch-all word matched)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=build
gender=muz
sentences="$here/vety.txt"
show=0
while [ $# -gt 0 ]; do
    case "$1" in
        --gender) gender=$2; shift 2 ;;
        --set) sentences=$2; shift 2 ;;
        --show) show=1; shift ;;
        -h|--help) sed -n 2,12p "$0"; exit 0 ;;
        *) build=$1; shift ;;
    esac
done

tool="$build/bin/tarak-slovnik"
dict="$build/program/slovnik.trx"
for f in "$tool" "$dict" "$sentences"; do
    [ -e "$f" ] || { echo "missing: $f" >&2; exit 2; }
done

# Phrases of the catch-all file (general words such as "mam", "jsem", "proc")
# match almost anything; the second figure leaves them out. Dictionary lines
# are the non-empty source lines in file-name order, indexed from 0.
catchall=$(ls "$here"/../data/slovnik/*.txt | sort | awk '/90-obecne.txt$/ { exit } { print }' \
    | xargs cat | grep -c -v '^$' || true)

mapfile -t lines < <(grep -v '^[[:space:]]*$' "$sentences")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$tool" ask "$dict" --gender "$gender" --seed 1 "${lines[@]}" > "$out"

if [ "$(wc -l < "$out")" -ne "${#lines[@]}" ]; then
    echo "unexpected output: ${#lines[@]} sentences, $(wc -l < "$out") replies" >&2
    exit 1
fi

paste -d '\t' <(printf '%s\n' "${lines[@]}") "$out" | awk -F '\t' -v show="$show" -v catchall="$catchall" '
    BEGIN { accents = "[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]" }
    {
        hit = ($2 != -1)
        topic = (hit && $2 < catchall)
        total++; matched += hit; topical += topic
        if ($1 !~ accents) { plain++; plainMatched += hit; plainTopical += topic }
        if (show) printf "%s %s | %s%s\n", (topic ? " " : (hit ? "~" : "-")), $1, $3, ($4 != "" ? "  [" $4 "]" : "")
    }
    END {
        printf "matched overall:            %4d / %4d  (%.1f %%)\n", matched, total, total ? 100 * matched / total : 0
        printf "matched without diacritics: %4d / %4d  (%.1f %%)\n", plainMatched, plain, plain ? 100 * plainMatched / plain : 0
        printf "by a topic phrase (not the catch-all words):\n"
        printf "  overall:                  %4d / %4d  (%.1f %%)\n", topical, total, total ? 100 * topical / total : 0
        printf "  without diacritics:       %4d / %4d  (%.1f %%)\n", plainTopical, plain, plain ? 100 * plainTopical / plain : 0
    }'
