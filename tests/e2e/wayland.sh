#!/bin/bash
# Runs the program as a native Wayland client of a compositor of the test's own
# (weston) and reads from the protocol log (WAYLAND_DEBUG) what its window does.
#
# Usage: wayland.sh SCENARIO PROGRAM TITLE APP_ID
#   window   under a headless weston: the window asks for a fixed size 632 pixels
#            wide, the program's name TITLE as its title and the desktop id APP_ID
#   koniec   "Koniec", chosen with the keyboard, ends the program with exit code 1
#   close    the close button of the window's title bar ends it with exit code 0
# A headless weston has no input devices, so koniec and close run weston as a
# window of an Xvfb of their own and send it keys and clicks with xdotool.
set -euo pipefail

scenario=$1
program=$2
readonly title=$3 app_id=$4
readonly width=632
# Output of the nested weston: narrower than the window plus 30 pixels and lower
# than it, so the window lies over the output's centre wherever weston puts it.
readonly output_width=660 output_height=480

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v weston >/dev/null || fail "weston is missing (scripts/setup.sh test installs it)"
export WAYLAND_DISPLAY=wayland-oscilora-test
case $scenario in
window)
    unset DISPLAY
    backend=(--backend=headless-backend.so --width=1024 --height=768)
    ;;
koniec | close)
    command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup.sh test installs it)"
    start_xvfb
    backend=(--backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height)
    ;;
*)
    fail "unknown scenario \"$scenario\""
    ;;
esac
# Without key repeat: under load a window handles a key's release late, and
# repeating it itself would turn one Right into several.
printf '[keyboard]\nrepeat-rate=0\n' >"$work/weston.ini"
weston "${backend[@]}" --config="$work/weston.ini" --idle-time=0 --socket="$WAYLAND_DISPLAY" \
    >"$work/weston.log" 2>&1 &
server_pids="$server_pids $!"
wait_for 30 "the compositor's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

if [ -n "${DISPLAY:-}" ]; then
    # The X window that shows weston's output, as weston logs it.
    weston_window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\)$/\1/p' "$work/weston.log")
    [ -n "$weston_window" ] || fail "weston shows no window on the X display"
    # The X keyboard focus goes to weston's window before the program starts:
    # moved later, it made weston take the keyboard from the program's window
    # and not always give it back.
    xdotool windowfocus --sync "$weston_window"
fi

protocol="$work/protocol.log"
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" </dev/null >"$protocol" 2>&1 &
app_pid=$!

# The window is on screen once a buffer is attached after the first configure.
shown() {
    sed -n '/ack_configure(/,$p' "$protocol" | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@'
}
wait_for 30 "the window's first frame" shown
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after its first frame"

# Arguments of the last request (a line with "->") of INTERFACE.REQUEST.
request() {
    grep -o -- "-> $1@[0-9]*\.$2([^)]*)" "$protocol" | tail -n 1 | sed 's/.*(\(.*\))/\1/'
}
exited() {
    ! kill -0 "$app_pid" 2>/dev/null
}
# The window reported the pointer on itself from line $1 of the log on: its
# last pointer event there is an enter or a motion, not a leave. Sets
# surface_x surface_y to where the pointer is on the window.
pointer_on_window_since() {
    local last position='\.(enter|motion)\(.* ([0-9]+)\.[0-9]+, ([0-9]+)\.[0-9]+\)$'
    last=$(tail -n +"$1" "$protocol" | grep -o -- 'wl_pointer@[0-9]*\.\(enter\|leave\|motion\)([^)]*)' \
        | tail -n 1)
    [[ $last =~ $position ]] || return 1
    surface_x=${BASH_REMATCH[2]} surface_y=${BASH_REMATCH[3]}
}
# Moves the pointer to $1 $2 of weston's output until the window reports it
# there, and sets output_x output_y to where it went. A single move onto
# weston has brought the window no more than a pointer leave, and an enter for
# where the pointer was before may come after a move; so the pointer moves by
# a pixel at a time, each a real motion that stays within a pixel of $1 $2,
# until two reports in a row moved with it.
point_at() {
    local try from offset previous=""
    for try in 1 2 3 4 5 6 7 8 9 10 11 12; do
        from=$(($(wc -l <"$protocol") + 1))
        output_x=$(($1 + try % 2)) output_y=$2
        xdotool mousemove --window "$weston_window" "$output_x" "$output_y"
        if poll 3 pointer_on_window_since "$from"; then
            offset="$((surface_x - output_x)) $((surface_y - output_y))"
            [ "$offset" = "$previous" ] && return
            previous=$offset
        else
            echo "the window did not report the pointer at ($output_x, $output_y) (try $try); again"
            previous=""
        fi
    done
    fail "the window never reported the pointer steadily at ($1, $2) of weston's output"
}
expect_exit_code() {
    wait_for 30 "the program to end" exited
    local code=0
    wait "$app_pid" || code=$?
    app_pid=""
    [ "$code" = "$1" ] || fail "$2 ended the program with exit code $code, expected $1"
}

case $scenario in
window)
    min=$(request xdg_toplevel set_min_size)
    max=$(request xdg_toplevel set_max_size)
    echo "min size ($min), max size ($max), title $(request xdg_toplevel set_title)," \
        "app id $(request xdg_toplevel set_app_id)"
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "the size is not fixed: minimum ($min), maximum ($max)"
    [ "${min%%,*}" = "$width" ] || fail "the window is ${min%%,*} wide, expected $width"
    [ "$(request xdg_toplevel set_title)" = "\"$title\"" ] || fail "the title is not \"$title\""
    [ "$(request xdg_toplevel set_app_id)" = "\"$app_id\"" ] || fail "the app id is not \"$app_id\""
    ;;
koniec)
    # The last keyboard event of the window is an enter, not a leave.
    keyboard_on_window() {
        grep -o -- 'wl_keyboard@[0-9]*\.\(enter\|leave\)(' "$protocol" | tail -n 1 | grep -q enter
    }
    exited_or_keyboard_left() {
        exited || ! keyboard_on_window
    }
    # The window got Alt's release (evdev key 56) from line $1 of the log on.
    alt_released_since() {
        tail -n +"$1" "$protocol" | grep -q -- 'wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, 56, 0)'
    }
    # Under load weston has taken the keyboard away again just after giving it;
    # the keys then went nowhere. They are sent again once the window has the
    # keyboard back after a click on it (the output's centre lies on it), which
    # activates it.
    for attempt in 1 2 3 4; do
        if [ "$attempt" -gt 1 ]; then
            xdotool windowfocus --sync "$weston_window"
            point_at $((output_width / 2)) $((output_height / 2))
            xdotool click 1
        fi
        if ! poll 20 keyboard_on_window; then
            echo "the window has no keyboard focus (attempt $attempt); again"
            continue
        fi
        # Alt opens the menu bar at "Start"; "Koniec" is the fifth entry. The
        # window reads its keys in order: the arrows sent once it has Alt's
        # release find the menu bar open.
        from=$(($(wc -l <"$protocol") + 1))
        xdotool key alt
        alt_released_or_keyboard_left() {
            alt_released_since "$from" || ! keyboard_on_window
        }
        poll 30 alt_released_or_keyboard_left || true
        if keyboard_on_window; then
            xdotool key Right Right Right Right Return
            poll 15 exited_or_keyboard_left || true
        fi
        exited && break
        # Out of the menu bar, and whatever it opened, before the next try.
        xdotool key Escape Escape Escape
        echo "the program did not end (attempt $attempt); again"
    done
    expect_exit_code 1 "\"Koniec\""
    ;;
close)
    # Wayland hides where a window is; the pointer's position on the window
    # tells it: point at the output's centre and read where the window got it.
    point_at $((output_width / 2)) $((output_height / 2))
    # Qt's own title bar is 30 pixels high above a frame of 3; its close button,
    # 18 pixels wide, sits at the right end, centred in the bar.
    geometry=$(request xdg_surface set_window_geometry)
    frame_width=$(cut -d, -f3 <<<"$geometry" | tr -d ' ')
    close_x=$((output_x - surface_x + frame_width - 3 - 9)) close_y=$((output_y - surface_y + 15))
    # Under load a click on the button has once gone without effect; closing
    # twice does no harm, so a click that did not end the program is repeated.
    for attempt in 1 2 3; do
        point_at "$close_x" "$close_y"
        xdotool click 1
        poll 20 exited && break
        echo "the click did not end the program (attempt $attempt); again"
    done
    expect_exit_code 0 "the close button"
    ;;
esac
echo "PASS: wayland $scenario"
