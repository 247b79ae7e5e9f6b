#!/usr/bin/env bash
# Start-up cost of the program against a bare Qt window of the same widgets, in
# instructions (callgrind, all threads) from exec until the window has been
# drawn and the process has used no processor time for QUIET seconds. Unlike
# times, the counts repeat to about 0.1 % on a busy machine, so compare ratios.
#
# Usage: bench/startup_instructions.sh [-n RUNS] [-q QUIET] [-b BUILD_DIR] [-- BASELINE...]
#   RUNS (default 3) runs of each, interleaved; the medians and their ratio are printed.
#   BUILD_DIR (default build/ci-release) is a build with -DOSCILORA_BENCHMARKS=ON.
#   BASELINE defaults to BUILD_DIR/bench/app/bare_window; any other bare window
#   program can be given instead.
# Needs Xvfb, xdotool and valgrind (scripts/setup.sh bench installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3 quiet=3 build=build/ci-release
while getopts "n:q:b:h" opt; do
    case $opt in
    n) runs=$OPTARG ;; q) quiet=$OPTARG ;; b) build=$OPTARG ;;
    *) sed -n '2,13p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[[ ${1:-} == -- ]] && shift
program=$build/app/oscilora
baseline=("$@")
((${#baseline[@]})) || baseline=("$build/bench/app/bare_window")
for tool in Xvfb xdotool valgrind; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh bench" >&2; exit 2; }
done
[[ -x $program && -x ${baseline[0]} ]] || { echo "build $build with -DOSCILORA_BENCHMARKS=ON first" >&2; exit 2; }

tmp=$(mktemp -d -t startup-instructions.XXXXXX)
xpid="" apid=""
cleanup() {
    [[ -n $apid ]] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null
    [[ -n $xpid ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$tmp/runtime XDG_SESSION_TYPE=x11
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A private X server on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xpid=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
export DISPLAY=:$(tr -dc '0-9' <"$tmp/display")

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# instructions FILE COMMAND...: runs COMMAND under callgrind until its window is
# shown and it has been idle for $quiet s, ends it and prints its instructions.
instructions() {
    local out=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    apid=$!
    xdotool search --sync --onlyvisible --pid "$apid" >/dev/null 2>&1 || true
    local last=-1 now still=0
    while ((still < quiet * 2)); do
        now=$(cpu_ticks "$apid") || break
        if [[ $now == "$last" ]]; then still=$((still + 1)); else still=0; fi
        last=$now
        sleep 0.5
    done
    kill -TERM "$apid" 2>/dev/null  # callgrind writes its counts on the way out
    wait "$apid" 2>/dev/null || true
    apid=""
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((r = 1; r <= runs; r++)); do
    echo "run $r: oscilora $(instructions "$tmp/program.$r" "$program" | tee -a "$tmp/program")" \
         "bare $(instructions "$tmp/bare.$r" "${baseline[@]}" | tee -a "$tmp/bare")"
done
program_ir=$(median <"$tmp/program")
bare_ir=$(median <"$tmp/bare")
awk -v p="$program_ir" -v b="$bare_ir" \
    'BEGIN { printf "median instructions: oscilora %.0f, bare window %.0f, ratio %.3f\n", p, b, p / b }'
