#!/bin/bash
# Runs the program as a native Wayland client of a headless compositor of its own
# (weston) and reads from the protocol log (WAYLAND_DEBUG) what its window asks for:
# a fixed size 632 pixels wide, the title and the desktop's application id.
#
# Usage: wayland.sh PROGRAM
set -euo pipefail

program=$1
readonly width=632 title=Oscilora app_id=io.github.oscilora.Oscilora

work=$(mktemp -d)
weston_pid=""
app_pid=""

cleanup() {
    local status=$?
    for pid in "$app_pid" "$weston_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 60 "$log"; }
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local tries=$((seconds * 10))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out after ${seconds} s waiting for $what"
        sleep 0.1
    done
}

command -v weston >/dev/null || fail "weston is missing (scripts/setup.sh test installs it)"

# The compositor's socket lives in a runtime directory of this test alone, so
# neither a desktop session nor another test is reached.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-oscilora-test
unset DISPLAY
weston --backend=headless-backend.so --no-config --idle-time=0 --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for 30 "the compositor's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=99"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}exitcode=99"
protocol="$work/protocol.log"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" </dev/null >"$protocol" 2>&1 &
app_pid=$!

# The window is on screen once a buffer is attached after the first configure.
shown() {
    sed -n '/ack_configure(/,$p' "$protocol" | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@'
}
wait_for 30 "the window's first frame" shown
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after its first frame"

# Requests of the client are the lines with "->"; the last of each kind counts.
request() {
    grep -o -- "-> xdg_toplevel@[0-9]*\.$1([^)]*)" "$protocol" | tail -n 1 | sed 's/.*(\(.*\))/\1/'
}
min=$(request set_min_size)
max=$(request set_max_size)
echo "min size ($min), max size ($max), title $(request set_title), app id $(request set_app_id)"
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the size is not fixed: minimum ($min), maximum ($max)"
[ "${min%%,*}" = "$width" ] || fail "the window is ${min%%,*} wide, expected $width"
[ "$(request set_title)" = "\"$title\"" ] || fail "the title is not \"$title\""
[ "$(request set_app_id)" = "\"$app_id\"" ] || fail "the app id is not \"$app_id\""
echo "PASS: wayland"
