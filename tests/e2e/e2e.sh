#!/bin/bash
# Runs the real program in its own X server (Xvfb) and drives it like a user.
#
# Usage: e2e.sh SCENARIO PROGRAM PROBE
#   start    "Start" runs to the end and leaves a red trace on the chart
#   koniec   "Koniec" ends the program with exit code 1
#   close    the window manager's close request ends it with exit code 0
#   paste    Ctrl+V and Shift+Insert in a caption box, with a clipboard nobody
#            owns, leave the program running
#   longpaste  after a paste of 1 MB of text on one line into each caption box,
#            "Start" shows the run on the chart at once
#   atspi    a screen reader's view (AT-SPI) shows the pictures with their roles
#            and the caption boxes as plain texts; run it under a session bus
#            of its own (dbus-run-session), which starts the accessibility bus
#   tools    started with settings and --start, the run goes with them; the
#            chart's menu (right click, Down to its last entry, Enter) and
#            Ctrl+Shift+D put the command and the data on the clipboard, as
#            another program pastes them
#   smallscreen
#            on a 640 x 480 screen under a window manager (openbox) the frame's
#            top-left corner, the menu bar and all of the frame that fits are
#            on the screen
# PROBE is the x11probe helper built next to this script.
set -euo pipefail

scenario=$1
program=$2
probe=$3

# Client area of the main window and the chart's place in it.
readonly client_height=434
readonly chart_left=208 chart_top=165 chart_width=400 chart_height=250
# A point inside the caption box "β > ω₀" (Memo1), clear of its subscript box.
readonly caption_x=210 caption_y=84
# A point inside each caption box clear of the boxes over it, Memo1 to Memo4,
# and a rectangle that holds the parts of Memo1 and Memo3 clear of Memo2 and Memo4.
readonly captions="$caption_x,$caption_y 238,97 210,58 238,72"
readonly wide_captions_left=198 wide_captions_top=52 wide_captions_width=36 wide_captions_height=41
# Menu-bar entries, counted from 1.
readonly entry_start=1 entry_pause=3 entry_koniec=5 entry_count=6

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup.sh test installs it)"
if [ "$scenario" = smallscreen ]; then
    start_xvfb 640x480
    start_openbox
else
    start_xvfb
fi
unset WAYLAND_DISPLAY

if [ "$scenario" = atspi ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
arguments=()
if [ "$scenario" = tools ]; then
    arguments=(--dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=1 --start)
fi
QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" </dev/null >"$work/oscilora.log" 2>&1 &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Oscilora$' | head -n 1) \
    || fail "the window \"Oscilora\" did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
bar_height=$((HEIGHT - client_height))
[ "$bar_height" -gt 0 ] || fail "window is $WIDTH x $HEIGHT, no room for the menu bar"

menu() {
    "$probe" menu "$window" "$bar_height" >"$work/menu.txt" 2>>"$work/probe.log"
}
menu_is_drawn() {
    menu && [ "$(wc -l <"$work/menu.txt")" -eq "$entry_count" ]
}
# Prints "X Y enabled|disabled" of entry N of the last look at the menu bar.
entry() {
    sed -n "$1p" "$work/menu.txt"
}
click_entry() {
    local x y state
    read -r x y state <<<"$(entry "$1")"
    [ "$state" = enabled ] || fail "menu entry $1 is $state"
    # Then off the window, so no entry stays highlighted under the pointer.
    xdotool mousemove --window "$window" "$x" "$y" click 1 mousemove 0 0
}
red_on_chart() {
    "$probe" red "$window" "$chart_left" $((bar_height + chart_top)) \
        "$chart_width" "$chart_height" 2>>"$work/probe.log"
}
exited() {
    ! kill -0 "$app_pid" 2>/dev/null
}
# Sets code to the program's exit code; it must have ended.
collect_exit_code() {
    code=0
    wait "$app_pid" || code=$?
    app_pid=""
}

wait_for 30 "the menu bar with $entry_count entries" menu_is_drawn

case $scenario in
start)
    before=$(red_on_chart) || fail "cannot read the chart"
    [ "$before" = 0 ] || fail "red on the chart before any run: $before"
    click_entry "$entry_start"
    # "Pauza" is enabled while a run goes on, and disabled again only by its
    # end. It is disabled before the click too: see the run start first.
    pause_is() {
        menu && [ "$(entry "$entry_pause" | cut -d' ' -f3)" = "$1" ]
    }
    wait_for 30 "the run to start" pause_is enabled
    wait_for 60 "the end of the run" pause_is disabled
    [ "$(entry "$entry_start" | cut -d' ' -f3)" = enabled ] || fail "Start stays disabled after the run"
    after=$(red_on_chart) || fail "cannot read the chart"
    read -r count left top right bottom <<<"$after"
    [ "$count" -gt 0 ] || fail "no red trace on the chart"
    echo "red pixels on the chart: $count, from ($left, $top) to ($right, $bottom)"
    # The trace lies in the plot frame (30, 20)-(390, 200) and covers the run's
    # time from its first second (x = 66) to its ninth (x = 354).
    [ "$left" -ge 30 ] && [ "$right" -le 390 ] && [ "$top" -ge 20 ] && [ "$bottom" -le 200 ] \
        || fail "red outside the plot frame"
    [ "$left" -le 66 ] && [ "$right" -ge 354 ] || fail "the red trace does not span the run"
    if exited; then
        collect_exit_code
        fail "the program ended by itself, exit code $code"
    fi
    ;;
koniec)
    click_entry "$entry_koniec"
    wait_for 30 "the program to end" exited
    collect_exit_code
    [ "$code" = 1 ] || fail "\"Koniec\" ended the program with exit code $code, expected 1"
    ;;
paste)
    # A fresh X server: no program owns the clipboard or the primary selection.
    xdotool mousemove --window "$window" "$caption_x" $((bar_height + caption_y)) click 1
    xdotool key --clearmodifiers ctrl+v shift+Insert
    # The close request reaches the program after the keys; it must still be
    # there to answer it normally.
    "$probe" close "$window" 2>>"$work/probe.log" || fail "the program did not survive the paste"
    wait_for 30 "the program to end" exited
    collect_exit_code
    [ "$code" = 0 ] || fail "pasting an empty clipboard ended the program with exit code $code"
    ;;
longpaste)
    save_wide_captions() {
        "$probe" save "$window" "$wide_captions_left" $((bar_height + wide_captions_top)) \
            "$wide_captions_width" "$wide_captions_height" "$1" 2>>"$work/probe.log"
    }
    # No caption box has the focus yet, so none shows a blinking text cursor.
    save_wide_captions "$work/captions-before.png" || fail "cannot read the caption boxes"
    "$probe" clipboard $((1 << 20)) >"$work/clipboard.log" 2>&1 &
    server_pids="$server_pids $!"
    wait_for 30 "the clipboard owner" grep -q '^ready$' "$work/clipboard.log"
    for point in $captions; do
        xdotool mousemove --window "$window" "${point%,*}" $((bar_height + ${point#*,})) click 1
        xdotool key --clearmodifiers ctrl+v a
    done
    click_entry "$entry_start"
    # A box holding the whole megabyte would keep the program busy for seconds
    # with each of the keys above before it could start the run.
    wait_for 3 "the run on the chart right after the pastes" \
        test "$(red_on_chart | cut -d' ' -f1)" -gt 0
    # The focus is in Memo4 now, whose cursor lies outside the rectangle.
    save_wide_captions "$work/captions-after.png" || fail "cannot read the caption boxes"
    cmp -s "$work/captions-before.png" "$work/captions-after.png" \
        && fail "the caption boxes show no pasted text"
    "$probe" close "$window" 2>>"$work/probe.log" || fail "cannot send the close request"
    wait_for 30 "the program to end" exited
    collect_exit_code
    [ "$code" = 0 ] || fail "the program ended with exit code $code after the pastes"
    ;;
tools)
    pause_is() {
        menu && [ "$(entry "$entry_pause" | cut -d' ' -f3)" = "$1" ]
    }
    wait_for 30 "the run started by --start" pause_is enabled
    pasted() {
        "$probe" paste >"$work/pasted.txt" 2>>"$work/probe.log" && grep -qF -- "$1" "$work/pasted.txt"
    }
    chart_x=$((chart_left + 200)) chart_y=$((bar_height + chart_top + 100))
    # The menu is a window of its own beside the main window.
    windows_shown() {
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge "$1" ]
    }
    xdotool mousemove --window "$window" "$chart_x" "$chart_y" click 3
    wait_for 30 "the chart's menu" windows_shown 2
    xdotool key --clearmodifiers Down Down Down Down Down Return
    wait_for 30 "the command on the clipboard" pasted "oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=1"
    [ "$(cat "$work/pasted.txt")" = "oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=1" ] \
        || fail "the clipboard holds \"$(cat "$work/pasted.txt")\""
    copy_data() {
        xdotool key --clearmodifiers ctrl+shift+d
        pasted "$(printf 't [s]\tθ czerwony [°]')"
    }
    wait_for 30 "the data on the clipboard" copy_data
    grep -q $'^0,0000\t20,0000' "$work/pasted.txt" || fail "the data do not start at 20°: $(head -n 3 "$work/pasted.txt")"
    ;;
atspi)
    /usr/bin/python3 "$(dirname "$0")/atspitree.py" || fail "a screen reader does not see what a user sees"
    ;;
smallscreen)
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    # The window manager frames the window after it shows, and the program may
    # then move it once.
    placed() {
        geometry=$("$probe" frame "$window" 2>>"$work/probe.log") || return 1
        read -r x y width height frame_x frame_y frame_width frame_height <<<"$geometry"
        [ "$frame_width $frame_height" != "$width $height" ] || return 1
        [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] || return 1
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] \
            && [ $((y + bar_height)) -le "$screen_height" ] || return 1
        if [ "$frame_width" -le "$screen_width" ] && [ "$frame_height" -le "$screen_height" ]; then
            [ $((frame_x + frame_width)) -le "$screen_width" ] \
                && [ $((frame_y + frame_height)) -le "$screen_height" ] || return 1
        fi
    }
    geometry=""
    poll 30 placed || fail "placed badly on a ${screen_width} x ${screen_height} screen:" \
        "window, then frame: ${geometry:-unknown}"
    wait_for 30 "the menu bar with $entry_count entries where the window is now" menu_is_drawn
    echo "window, then frame: $geometry"
    ;;
close)
    "$probe" close "$window" 2>>"$work/probe.log" || fail "could not send the close request"
    wait_for 30 "the program to end" exited
    collect_exit_code
    [ "$code" = 0 ] || fail "closing the window ended the program with exit code $code, expected 0"
    ;;
*)
    fail "unknown scenario \"$scenario\""
    ;;
esac
echo "PASS: $scenario"
