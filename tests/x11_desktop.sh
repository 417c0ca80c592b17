# Sourced by the tests that drive real programs on an X server (Xvfb) with a
# window manager, as a user's desktop runs them.
#
#   source tests/x11_desktop.sh
#   x11_desktop_enter "$0" "$@"   # skips (exit 77) without the tools, else reruns the script inside xvfb-run
#   pids=()                       # the test's background processes, killed by its clean-up
#   x11_desktop_home              # or: a scratch home in $work for the programs, pids killed and $work removed at exit
#   x11_desktop_wm                # starts openbox (its pid joins pids) and waits for it
#   id=$(window "Caption")        # the visible window captioned exactly so, once it shows
#   press "$id" F5                # activates the window and presses the keys

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

x11_desktop_enter() {
    local tool
    for tool in xvfb-run xauth openbox xdotool xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed (scripts/install-deps.sh --tests installs it)" >&2
            exit 77
        fi
    done
    if [ "${TARAK_X11_INSIDE:-}" != 1 ]; then
        exec env TARAK_X11_INSIDE=1 xvfb-run -a -s "-screen 0 1024x768x24" "$@"
    fi
}

x11_desktop_home() {
    work=$(mktemp -d)
    pids=()
    trap x11_desktop_cleanup EXIT
    export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run HOME=$work/home
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
}

x11_desktop_cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}

press() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "${@:2}"
}

x11_desktop_wm() {
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "the window manager did not start"
}

# Captions are compared whole and as UTF-8 (xdotool's own search may look at
# a Latin-1 form of the caption).
window() {
    local id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window captioned \"$1\"; shown: $(for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id")"; done)"
}
