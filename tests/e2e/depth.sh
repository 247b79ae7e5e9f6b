#!/bin/bash
# The program on X screens of fewer colours than usual.
#   On 16 bits per pixel its window and both help windows look as on 24: the
#   same pixels, colours compared as 16 bits hold them.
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
# Saves the whole of window WINDOW as FILE.
save_window() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    "$probe" save "$1" 0 0 "$WIDTH" "$HEIGHT" "$2" 2>>"$work/probe.log"
}
# WINDOW is drawn once two pictures of it taken in a row are the same; saved as FILE.
drawn() {
    save_window "$1" "$work/before.png" && save_window "$1" "$2" && cmp -s "$work/before.png" "$2"
}
# WINDOW, saved as FILE, looks as REFERENCE does.
alike() {
    save_window "$1" "$2" && [ "$("$probe" alike "$3" "$2")" = alike ]
}
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
# Opens the help window TITLE, the entry of "Pomoc" reached with DOWNS presses
# of Down, with the keyboard, and sets help to it. Keys sent before the window
# had the keyboard went nowhere; they are sent again.
open_help() {
    local title=$1 downs=$2 attempt keys=(F10 Left)
    for ((; downs > 0; downs--)); do keys+=(Down); done
    for attempt in 1 2 3; do
        # Out of a menu a lost key may have left open.
        [ "$attempt" = 1 ] || xdotool key Escape Escape
        xdotool windowfocus --sync "$window" key "${keys[@]}" Return
        if poll 15 visible_window "^$title\$" >/dev/null; then
            help=$(visible_window "^$title\$")
            return
        fi
        echo "the window \"$title\" did not open (attempt $attempt); again"
    done
    fail "the window \"$title\" did not open"
}
help_closed() {
    [ -z "$(visible_window "^$1\$")" ]
}
close_help() {
    local attempt
    for attempt in 1 2 3; do
        xdotool windowfocus --sync "$help" key Escape 2>/dev/null || true
        poll 15 help_closed "$1" && return
        echo "the window \"$1\" did not close (attempt $attempt); again"
    done
    fail "the window \"$1\" did not close"
}
stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

start_on 24
wait_for 30 "the window drawn on 24 bits per pixel" drawn "$window" "$work/window24.png"
open_help "Opis programu" 1
wait_for 30 "the description drawn on 24 bits per pixel" drawn "$help" "$work/description24.png"
close_help "Opis programu"
open_help "O programie" 2
wait_for 30 "the about window drawn on 24 bits per pixel" drawn "$help" "$work/about24.png"
stop_program

start_on 16
wait_for 30 "the window on 16 bits per pixel to look as on 24" \
    alike "$window" "$work/window16.png" "$work/window24.png"
open_help "Opis programu" 1
wait_for 30 "the description on 16 bits per pixel to look as on 24" \
    alike "$help" "$work/description16.png" "$work/description24.png"
close_help "Opis programu"
open_help "O programie" 2
wait_for 30 "the about window on 16 bits per pixel to look as on 24" \
    alike "$help" "$work/about16.png" "$work/about24.png"
stop_program

start_xvfb 1024x768 8
code=0
output=$(QT_QPA_PLATFORM=xcb "$program" </dev/null 2>&1) || code=$?
[ "$code" = 2 ] || fail "on 8 bits per pixel: exit status $code, expected 2; output: $output"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "on 8 bits per pixel: more than one line: $output"
[[ $output == *"8 bitów na piksel"* ]] || fail "on 8 bits per pixel the line does not say why: $output"
echo "PASS: on 16 bits per pixel the windows look as on 24; on 8: $output"
