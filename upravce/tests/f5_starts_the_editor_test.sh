#!/usr/bin/env bash
# The real tarak of the built program folder on an X server with a window
# manager: F5 starts the dictionary editor from the program folder; in it the
# user opens the profile's dictionary with the password, writes a synonym and
# a phrase with its answers, and saves; the engine then answers from the
# saved dictionary.
#
# f5_starts_the_editor_test.sh TARAK PROGRAM_FOLDER TARAK_SLOVNIK
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing
# (scripts/install-deps.sh --tests installs them).
set -euo pipefail

tarak=$1
program=$2
slovnik=$3

source "$(dirname "$0")/../../tests/x11_desktop.sh"
x11_desktop_enter "$0" "$@"

x11_desktop_home
export TARAK_PROGRAM_DIR=$program

x11_desktop_wm

typeLine() {
    xdotool type --delay 15 -- "$1"
    xdotool key --clearmodifiers Return
}

printf 'heslo\n' | "$tarak" --console --new-profile Petr >/dev/null 2>&1 || fail "the profile could not be made"
"$tarak" &
pids+=($!)
login=$(window "Přihlášení uživatele")
press "$login" Return
prompt=$(window "Zadejte heslo")
xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
typeLine heslo
main=$(window "Tarak")
press "$main" F5

# The editor starts with its chooser of profiles.
chooser=$(window "Otevřít slovník — Editor slovníku")
editorPid=$(xdotool getwindowpid "$chooser")
pids+=("$editorPid")
[ "$(readlink -f "/proc/$editorPid/exe")" = "$(readlink -f "$program/upravce")" ] ||
    fail "F5 started $(readlink -f "/proc/$editorPid/exe"), not the editor of the program folder"
press "$chooser" Return
prompt=$(window "Zadejte heslo — Editor slovníku")
xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
typeLine heslo
editor=$(window "slovník profilu Petr — Editor slovníku")
xdotool windowactivate --sync "$editor" >/dev/null 2>&1 || true
typeLine "mnau=mnaau,mnauky"
typeLine "#o.mnau mnau"
typeLine "Kocici rec umim taky."
typeLine "Mnau, mnau!"
press "$editor" ctrl+s
for _ in $(seq 50); do
    [ -f "$XDG_DATA_HOME/Tarak/Petr/slovnik.uzv" ] && break
    sleep 0.1
done
user=$XDG_DATA_HOME/Tarak/Petr/slovnik.uzv
[ -f "$user" ] || fail "Ctrl+S wrote no slovnik.uzv"
[ "$(stat -c %a "$user")" = 600 ] || fail "slovnik.uzv is $(stat -c %a "$user"), not 600"
answer=$("$slovnik" ask "$program/slovnik.trx" --user-dictionary "$user" --seed 1 "Mnaau mnau!")
case "$answer" in
    *$'\tKocici rec umim taky.\t'* | *$'\tMnau, mnau!\t'*) ;;
    *) fail "the saved dictionary does not answer: $answer" ;;
esac
echo "ok"
