#!/usr/bin/env bash
# The installed programs on an X server, started as the menu starts them:
# the Exec line of each installed desktop entry, with the installed bin/ on
# PATH, from another current folder. Each window belongs to its entry
# (WM_CLASS is the entry's StartupWMClass) and carries an icon; kartot, in a
# program folder the user may not write, keeps a contact added from the
# keyboard in the user's data folder, private.
#
# installed_desktop_test.sh ROOT TARAK_ID KARTOT_ID
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing
# (scripts/install-deps.sh --tests installs them), or when the program
# folder cannot be made read-only.
set -euo pipefail

root=$1
tarak_id=$2
kartot_id=$3
usr=$root/usr

source "$(dirname "$0")/../x11_desktop.sh"
x11_desktop_enter "$0" "$@"

work=$(mktemp -d)
pids=()
closed=""
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$closed" ]; then
        chattr -i "$closed" 2>/dev/null || chmod u+w "$closed"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run HOME=$work/home
export XDG_DATA_DIRS=$usr/share:/usr/share PATH=$usr/bin:$PATH
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY TARAK_PROGRAM_DIR
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME" "$work/elsewhere"
cd "$work/elsewhere"

x11_desktop_wm

# The value of KEY in the [Desktop Entry] of the installed entry ID.
entry() {
    sed -n "s/^$2=//p" "$usr/share/applications/$1.desktop" | head -n 1
}

# Starts what the entry ID's Exec line names (no field codes are used).
start() {
    local exec
    exec=$(entry "$1" Exec)
    [ -n "$exec" ] || fail "$1.desktop has no Exec line"
    $exec >"$work/$1.log" 2>&1 &
    pids+=($!)
}

# The window $2 belongs to the desktop entry $1 and shows an icon.
belongs() {
    local class
    class=$(xprop -id "$2" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    [ "$class" = "$(entry "$1" StartupWMClass)" ] ||
        fail "window class \"$class\" is not StartupWMClass=$(entry "$1" StartupWMClass) of $1.desktop"
    # Read whole: grep -q would end the pipe early, and xprop's broken pipe count as a failure.
    local icon
    icon=$(xprop -id "$2" _NET_WM_ICON)
    [[ $icon == *"Icon ("* ]] || fail "the window of $1 has no icon: $icon"
}

start "$tarak_id"
login=$(window "Přihlášení uživatele")
belongs "$tarak_id" "$login"

# Closed to writing as an installed folder is to a user; root, whom
# permissions do not stop, by the immutable flag.
plugins=$usr/lib/tarak/pluginy
if [ "$(id -u)" = 0 ]; then
    chattr +i "$plugins" 2>/dev/null && closed=$plugins
else
    chmod a-w "$plugins" && closed=$plugins
fi
if [ -z "$closed" ]; then
    echo "skipped: $plugins cannot be made read-only here" >&2
    exit 77
fi

start "$kartot_id"
book=$(window "Kartot")
belongs "$kartot_id" "$book"
xdotool windowactivate --sync "$book" >/dev/null 2>&1 || true
# Alt+J: the name box ("Příjmení a křestní &jméno"); Enter there adds the contact.
xdotool key --clearmodifiers alt+j
xdotool type --delay 20 "Novak Jan"
xdotool key --clearmodifiers Return

data=$XDG_DATA_HOME/Tarak/kartot/data.txt
for _ in $(seq 100); do
    [ -s "$data" ] && break
    sleep 0.1
done
[ -s "$data" ] || fail "no book in $data; kartot said: $(cat "$work/$kartot_id.log")"
[ "$(head -c 11 "$data")" = $'#Novak Jan\r' ] || fail "the book starts with \"$(head -c 20 "$data" | od -c)\""
[ "$(stat -c %a "$data")" = 600 ] || fail "the book is $(stat -c %a "$data"), not 600"
[ "$(stat -c %a "$(dirname "$data")")" = 700 ] || fail "its folder is not 700"
[ ! -e "$plugins/data.txt" ] || fail "a book was written beside the installed program"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "something was written into the current folder"
echo "ok"
