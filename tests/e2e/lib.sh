# Helpers of the end-to-end test scripts (bash), sourced by them. A script sets
# work to its scratch directory, app_pid to the program's process and adds the
# servers it starts to server_pids; cleanup runs on exit.

work=$(mktemp -d)
app_pid=""
server_pids=""

# Stops the program and the servers, shows the logs if the test failed and
# removes the scratch directory.
cleanup() {
    local status=$? pid log
    for pid in $app_pid $server_pids; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        for log in "$work"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 100 "$log"; }
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The program's runtime directory (and a compositor's sockets) belong to the test alone.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls COMMAND every 0.1 s until it succeeds; false after SECONDS by the
# clock, however long each look takes on a loaded machine.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Polls COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "timed out after ${seconds} s waiting for $what"
}

# Starts an X server of the test's own, whatever the environment has, with a
# screen of $1 (1024x768 when not given) and $2 bits per pixel (24 unless
# given), and exports its DISPLAY. Xvfb picks a free display number and writes
# it to the pipe once it accepts clients.
start_xvfb() {
    local screen="${1:-1024x768}x${2:-24}"
    command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/setup.sh test installs it)"
    mkfifo "$work/displayfd-$screen"
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
        3>"$work/displayfd-$screen" >"$work/xvfb-$screen.log" 2>&1 &
    server_pids="$server_pids $!"
    local display
    read -r -t 30 display <"$work/displayfd-$screen" || fail "Xvfb did not start"
    export DISPLAY=":$display"
    unset XAUTHORITY
}

# Starts a window manager (openbox) on the display, with its own settings
# only, none of the user's, and waits until it manages the screen.
start_openbox() {
    command -v openbox >/dev/null || fail "openbox is missing (scripts/setup.sh test installs it)"
    XDG_CONFIG_HOME="$work/config" openbox --sm-disable --startup "touch $work/openbox-ready" \
        >"$work/openbox.log" 2>&1 &
    server_pids="$server_pids $!"
    wait_for 30 "the window manager" test -e "$work/openbox-ready"
}

# A sanitizer's own failure must not pass for an expected exit code such as 1.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=99"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}exitcode=99"
