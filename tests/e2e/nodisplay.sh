#!/bin/bash
# Started where no display can be reached, the program ends with exit status 2
# and one line saying that it needs a graphical display, naming the display it
# tried; it does not abort.
# Usage: nodisplay.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# An X display number with no server behind it, neither on a socket file nor
# on an abstract socket.
number=4711
while [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
done

# Each case: its name, what the line must name, and the environment it runs in.
cases=(
    "nothing set|nie ustawiono DISPLAY ani WAYLAND_DISPLAY|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "X display not there|DISPLAY=:$number|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$number"
    "X display not there, on xcb|DISPLAY=:$number|-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:$number"
    "Wayland display not there|WAYLAND_DISPLAY=wayland-none|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none"
    "Wayland session, neither display there|WAYLAND_DISPLAY=wayland-none, DISPLAY=:$number|-u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-none DISPLAY=:$number"
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name named environment <<<"$entry"
    code=0
    # shellcheck disable=SC2086  # the environment is a list of words
    output=$(env $environment "$program" </dev/null 2>&1) || code=$?
    problem=""
    if [ "$code" != 2 ]; then
        problem="exit status $code, expected 2"
    elif [ "$(printf '%s\n' "$output" | wc -l)" != 1 ]; then
        problem="more than one line of output"
    elif [[ $output != *"ekran"*"graficzn"* ]]; then
        problem="the line does not say that a graphical display is needed"
    elif [[ $output != *"$named"* ]]; then
        problem="the line does not name \"$named\""
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem" >&2
        printf '%s\n' "--- output" "$output" "---" >&2
        failed=1
    else
        echo "PASS: $name: $output"
    fi
done
exit "$failed"
