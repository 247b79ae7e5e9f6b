#!/bin/bash
# Started with a display (its own Xvfb): a wrong option's message goes to
# standard error and into an "Error" box, and the program ends with status 2
# once the box is closed; a platform Qt has no plugin for is named in one line.
# Usage: withdisplay.sh PROGRAM PROBE
set -euo pipefail
program=$1
probe=$2

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup.sh test installs it)"
start_xvfb
unset WAYLAND_DISPLAY
export LC_ALL=pl_PL.UTF-8
message="Nieznana opcja „-tlumienie”. Opcje programu mają dwa myślniki: --tlumienie."

QT_QPA_PLATFORM=xcb "$program" -tlumienie 30 </dev/null >"$work/out.log" 2>"$work/err.log" &
app_pid=$!

box_shown() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window")" = Error ] && echo "$window" >"$work/box" && return 0
    done
    return 1
}
wait_for 30 "the box \"Error\"" box_shown
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its box was shown"
grep -qF -- "$message" "$work/err.log" || fail "standard error lacks \"$message\""

# Closed as a click on its title bar's close button closes it; the request is
# sent again until the program ends, in case the box had not taken it yet.
ended() {
    kill -0 "$app_pid" 2>/dev/null || return 0
    "$probe" close "$(cat "$work/box")" 2>>"$work/probe.log" || true
    return 1
}
wait_for 30 "the program to end once its box is closed" ended
code=0
wait "$app_pid" || code=$?
app_pid=""
[ "$code" = 2 ] || fail "exit status $code after a wrong option, expected 2"
[ ! -s "$work/out.log" ] || fail "something on standard output"
echo "PASS: a wrong option in a box, status 2"

# The platform asked for is named, not the display, which works.
code=0
output=$("$program" -platform nonsense </dev/null 2>&1) || code=$?
[ "$code" = 2 ] || fail "exit status $code with -platform nonsense, expected 2"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "more than one line: $output"
[[ $output == *"nie ma platformy graficznej „nonsense”"* ]] || fail "the platform is not named: $output"
[[ $output == *"xcb"* ]] || fail "the platforms there are are not named: $output"
echo "PASS: an unknown platform named: $output"
