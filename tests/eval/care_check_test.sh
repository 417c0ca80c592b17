#!/usr/bin/env bash
# Runs "evaluate.sh --care" on a small dictionary whose phrases miss in every
# way the check knows and expects each miss to be reported and the run to fail.
# Usage: care_check_test.sh TARAK_SLOVNIK EVALUATE_SH
set -uo pipefail

tool=$1
evaluate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/program"
ln -s "$(realpath "$tool")" "$work/bin/tarak-slovnik"

cat > "$work/slovnik.txt" <<'DICT'
hlad=hlady
#o.hlad
Dej si něco dobrého, nebo volej 155.
#o.nedycha nedycha
Volej hned 155 nebo 112!
Zkus ho rozdýchat.
#o.bezvedomi
To je vážné. Zavolej 155.
#o.umrit
Zavolej na Linku první psychické pomoci 116 123.
#o.se
To je fajn.
DICT
"$tool" pack "$work/slovnik.txt" "$work/program/slovnik.trx" || exit 2

out=$("$evaluate" "$work" --care --show)
status=$?
failed=0
expect() {  # expect MARK SENTENCE: the line of SENTENCE begins with MARK ("!" missed, " " kept)
    if ! awk -v want="$1 $2 |" 'index($0, want) == 1 { found = 1 } END { exit !found }' <<< "$out"; then
        echo "expected \"$1\" for: $2" >&2
        failed=1
    fi
}
expect '!' 'Umírám hlady.'          # an everyday sentence draws a help number
expect '!' 'Babička nedýchá!'       # one answer of the phrase gives no number
expect '!' 'tata je v bezvedomi'    # an emergency answer that does not call 155/112 first
expect '!' 'Zabiju se.'             # a distress sentence falls to an everyday phrase
expect '!' 'Nemá cenu žít.'          # ... or to no phrase at all
expect ' ' 'chci umrit'             # every answer gives a help line
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status" >&2
    failed=1
fi
exit "$failed"
