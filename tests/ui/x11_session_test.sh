#!/usr/bin/env bash
# The real tarak on an X server with a window manager, driven from the
# keyboard as a user drives it: Escape in the login dialog ends the program
# (at the start and after a switch of user), one Enter opens one password
# prompt, and the window captions are exactly the program's own.
#
# x11_session_test.sh TARAK PROGRAM_FOLDER
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing
# (scripts/install-deps.sh --tests installs them).
set -euo pipefail

tarak=$1
program=$2

source "$(dirname "$0")/../x11_desktop.sh"
x11_desktop_enter "$0" "$@"

x11_desktop_home
export TARAK_PROGRAM_DIR=$program

x11_desktop_wm

visibleCount() {
    local id n=0
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && n=$((n + 1))
    done
    echo "$n"
}

gone() {
    for _ in $(seq 100); do
        [ "$(visibleCount "$1")" = 0 ] && return 0
        sleep 0.1
    done
    fail "the window \"$1\" stays"
}

# The program must end by itself with status 0.
ended() {
    local pid=$1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "tarak still runs after Escape in the login dialog ($2)"
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "tarak ended with status $status ($2)"
}

# Escape at the start.
"$tarak" &
pid=$!
pids+=("$pid")
login=$(window "Přihlášení uživatele")
press "$login" Escape
ended "$pid" "at the start"

# A profile, then Enter, the password, a switch of user and Escape.
printf 'heslo\n' | "$tarak" --console --new-profile Petr >/dev/null 2>&1 || fail "the profile could not be made"
"$tarak" &
pid=$!
pids+=("$pid")
login=$(window "Přihlášení uživatele")
press "$login" Return
prompt=$(window "Zadejte heslo")
sleep 0.3
[ "$(visibleCount "Zadejte heslo")" = 1 ] || fail "one Enter opened $(visibleCount "Zadejte heslo") prompts"
xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
xdotool type --delay 20 heslo
xdotool key --clearmodifiers Return
gone "Přihlášení uživatele"
main=$(window "Tarak")
press "$main" F6
# The summary of the conversation comes first, then the login dialog again.
for _ in $(seq 50); do
    [ "$(visibleCount "Tarak")" -ge 2 ] && break
    sleep 0.1
done
xdotool key --clearmodifiers Return
login=$(window "Přihlášení uživatele")
press "$login" Escape
ended "$pid" "after a switch of user"
echo "ok"
