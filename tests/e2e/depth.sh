#!/bin/bash
# The program on X screens of fewer colours than usual.
#   On 16 bits per pixel its window looks as on 24: the same pixels, colours
#   compared as 16 bits hold them.
#   On 8 bits per pixel, where Qt cannot paint, it ends with exit status 2 and
#   one line saying why.
# Usage: depth.sh PROGRAM PROBE
set -euo pipefail
program=$1
probe=$2

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup.sh test installs it)"
unset WAYLAND_DISPLAY

# Starts the program on a new X server of DEPTH bits per pixel and sets window.
start_on() {
    start_xvfb 1024x768 "$1"
    QT_QPA_PLATFORM=xcb "$program" </dev/null >"$work/oscilora$1.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Oscilora$' | head -n 1) \
        || fail "the window \"Oscilora\" did not appear on $1 bits per pixel"
}
# Saves the whole window as FILE.
save_window() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    "$probe" save "$window" 0 0 "$WIDTH" "$HEIGHT" "$1" 2>>"$work/probe.log"
}
# The window is drawn once two pictures of it taken in a row are the same.
drawn() {
    save_window "$work/before.png" && save_window "$1" && cmp -s "$work/before.png" "$1"
}
stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

start_on 24
wait_for 30 "the window drawn on 24 bits per pixel" drawn "$work/window24.png"
stop_program

start_on 16
alike_24() {
    save_window "$work/window16.png" \
        && [ "$("$probe" alike "$work/window24.png" "$work/window16.png")" = alike ]
}
wait_for 30 "the window on 16 bits per pixel to look as on 24" alike_24
stop_program

start_xvfb 1024x768 8
code=0
output=$(QT_QPA_PLATFORM=xcb "$program" </dev/null 2>&1) || code=$?
[ "$code" = 2 ] || fail "on 8 bits per pixel: exit status $code, expected 2; output: $output"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "on 8 bits per pixel: more than one line: $output"
[[ $output == *"8 bitów na piksel"* ]] || fail "on 8 bits per pixel the line does not say why: $output"
echo "PASS: 16 bits per pixel look as 24; on 8: $output"
