#!/usr/bin/env bash
# Runs eval/check-words.py on a small dictionary with one word of each kind
# that the synonym step leaves behind, beside words that a chain of synonym
# lines still reaches, and expects exactly the left-behind ones to be reported.
# Usage: check_words_test.sh TARAK_SLOVNIK CHECK_WORDS_PY
set -uo pipefail

tool=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/slovnik.txt" <<'DICT'
zabiju=zabiji,zabyju
zabit=zabiju,zabil
mama=mamka
matka=mamka,mati
#o.zabil se
Pomoc je na 116 123.
#o.zabit se&o.zabiju
Pomoc je na 116 123.
#o.mama&o.matka
Máma je máma.
DICT
"$tool" pack "$work/slovnik.txt" "$work/slovnik.trx" || exit 2

out=$("$check" "$tool" "$work/slovnik.trx")
status=$?
failed=0
expect() {  # expect WANTED TEXT: TEXT is (1) or is not (0) among the findings
    if [ "$(grep -c -F -- "$2" <<< "$out")" -ne "$1" ]; then
        echo "expected $1 finding(s) with: $2" >&2
        failed=1
    fi
}
expect 1 'phrase word "zabil" never matches: the synonyms make it "zabit"'   # taken by a later line
expect 1 'phrase word "zabiju" never matches'                                # a head that a later line takes
expect 1 'synonym "mamka" of "matka" never arrives: line 3 already makes it "mama"'
expect 0 'phrase word "zabit"'                                               # reached through a chain
expect 0 'phrase word "matka"'                                               # a head no earlier line takes
expect 0 'synonym "mati"'                                                    # a synonym no earlier line takes
[ "$(wc -l <<< "$out")" -eq 3 ] || { echo "expected 3 findings, got:"$'\n'"$out" >&2; failed=1; }
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status" >&2
    failed=1
fi
exit "$failed"
