# Sourced by the system tests: a private desktop, and a hand to work it with.

scratch=$(mktemp -d -t 'Tovrik System XXXXXX')
export HOME=$scratch XDG_RUNTIME_DIR=$scratch TMPDIR=$scratch/tmp
mkdir "$TMPDIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# This desktop has no message bus, and libdbus leaks when it is left to search for one.
export DBUS_SESSION_BUS_ADDRESS=disabled:

leave_desktop() {
    local running
    running=$(jobs -p)
    # shellcheck disable=SC2086
    kill $running 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap leave_desktop EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "The active window is \"$(active_title)\"." >&2
    exit 1
}

# await COMMAND...: tries it again and again until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "never came true: $*"
        sleep 0.05
    done
}

start_desktop() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    await test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox --startup "touch '$scratch/managed'" >/dev/null 2>&1 &
    await test -e "$scratch/managed"
}

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null
}

has_title() {
    # shellcheck disable=SC2053
    [[ $(active_title) == $1 ]]
}

# await_window PATTERN: until a window with such a title has the keyboard.
await_window() {
    await has_title "$1"
}

press() {
    xdotool key "$@"
}

# enter TEXT: types it and presses Return.
enter() {
    xdotool type --delay 0 "$1"
    press Return
}

# click X Y: in the active window.
click() {
    xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1
}

# finish PID: the program must end by itself, and well.
finish() {
    await test ! -d "/proc/$1"
    wait "$1" || fail "the program ended with status $?"
}
