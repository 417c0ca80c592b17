#!/usr/bin/env bash
# screenshot.sh BUILD OUTPUT.png: the README's picture of the main window in a
# conversation, taken by tarak-screenshot on an X server of the window's
# size, with a profile whose last visit was a day and a half earlier.
# Needs xvfb-run, openbox, xdotool, setxkbmap and faketime (scripts/install-deps.sh --tests).
set -euo pipefail
build=$(realpath "$1")
output=$(realpath -m "$2")

if [ "${TARAK_SCREENSHOT_INSIDE:-}" != 1 ]; then
    exec env TARAK_SCREENSHOT_INSIDE=1 xvfb-run -a -s "-screen 0 686x400x24" "$0" "$@"
fi
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run HOME=$work/home LANG=C.UTF-8
unset TARAK_PROGRAM_DIR QT_QPA_PLATFORM
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"

visit=$(date -d '-1 day -12 hours -36 minutes' '+%Y-%m-%d %H:%M:%S')
printf 'heslo\nAhoj\n' | faketime "$visit" "$build/program/tarak" --console --new-profile Petr >/dev/null 2>&1
# The window at the screen's corner, no joke at the start.
sed -i -e 's/^LevaPozice=.*/LevaPozice=0\r/; s/^HorniPozice=.*/HorniPozice=0\r/' \
    -e 's/^PsaniVtipuPriStartu=.*/PsaniVtipuPriStartu=0\r/' \
    "$XDG_DATA_HOME/Tarak/Petr/tarak.ini"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$build/program/tarak" >/dev/null 2>&1 &
pids+=($!)

activate() {
    local id=""
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "$1" | head -n 1) && [ -n "$id" ] && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$id"
}
activate 'Přihlášení uživatele'
xdotool key Return
activate 'Zadejte heslo'
xdotool type --delay 30 heslo
xdotool key Return
sleep 1
activate '^Tarak$'
# With the Czech layout xdotool finds the accented letters on their keys
# (remapping a spare key for each may drop one).
setxkbmap cz
for sentence in "Ahoj, jak se máš?" "Co rád děláš?" "Máš rád hudbu?"; do
    xdotool type --delay 25 "$sentence"
    xdotool key Return
    sleep 3
done
"$build/bin/tarak-screenshot" "$output"
