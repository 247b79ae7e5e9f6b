#!/usr/bin/env bash
# Instructions of one timer tick of the desktop program, the tick handler and the
# repaint it asks for: a whole run with the start-up settings under callgrind
# (offscreen platform), counted from its first tick to its last and divided by
# the ticks. The count repeats to about 0.5 % from run to run.
#
# Usage: bench/tick_instructions.sh [BUILD_DIR [--pomiary]]
#   BUILD_DIR (default build/ci-release) is a build with -DOSCILORA_BENCHMARKS=ON;
#   --pomiary counts the ticks with the "Pomiary" window open.
# Needs valgrind (scripts/setup.sh bench installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci-release}
shift || true
program=$build/bench/app/tick_run
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/setup.sh bench" >&2; exit 2; }
[[ -x $program ]] || { echo "build $build with -DOSCILORA_BENCHMARKS=ON first" >&2; exit 2; }

tmp=$(mktemp -d -t tick-instructions.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
counts=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$tmp/out" \
    --toggle-collect='*wholeRun*' "$program" "$@" 2>"$tmp/log") || true
read -r ticks paints <<<"$counts"
if [[ -z ${ticks:-} || $ticks -eq 0 ]]; then
    cat "$tmp/log" >&2
    exit 1
fi
if [[ $paints != "$ticks" ]]; then
    echo "the pendulum was repainted $paints times in $ticks ticks" >&2
    exit 1
fi
instructions=$(awk '/^(summary|totals):/ { print $2; exit }' "$tmp/out")
awk -v i="$instructions" -v t="$ticks" \
    'BEGIN { printf "ticks %d, instructions %d, per tick %.0f\n", t, i, i / t }'
