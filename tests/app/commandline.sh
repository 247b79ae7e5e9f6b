#!/bin/bash
# The program's options with no display at all: a wrong one ends it with status
# 2 and one Polish line naming the option; --csv and --pomiary do their work
# without a window; a file that cannot be written ends it with status 1.
# Usage: commandline.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=pl_PL.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failed=0
# Each case: its name, the expected status, what standard error must hold
# (empty: nothing), what standard output must hold, and the arguments.
cases=(
    "length too long|2|Opcja --dlugosc przyjmuje liczbę całkowitą od 5 do 15||--dlugosc=16"
    "amplitude too small|2|Opcja --wychyl przyjmuje liczbę całkowitą od 15 do 25||--wychyl=14"
    "damping not a number|2|Opcja --tlumienie||--tlumienie=abc --csv=-"
    "motion neither 0 nor 1|2|--ruch||--ruch=2"
    "unknown option|2|Nieznana opcja „--predkosc”||--predkosc=3"
    "empty CSV name|2|Opcja --csv wymaga nazwy pliku||--csv="
    "help|0||Użycie: oscilora|--help"
    "CSV to standard output|0||t [s];θ czerwony [°]|--csv=- --dlugosc=8"
    "measurements|0||Pomiar: okres T [s]|--pomiary --tlumienie=20"
    "unwritable CSV file|1|Nie można zapisać pliku: $work/brak/dane.csv||--csv=$work/brak/dane.csv"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name status error output arguments <<<"$entry"
    code=0
    # shellcheck disable=SC2086  # the arguments are a list of words
    "$program" $arguments >"$work/out" 2>"$work/err" </dev/null || code=$?
    problem=""
    if [ "$code" != "$status" ]; then
        problem="exit status $code, expected $status"
    elif [ -n "$error" ] && { [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qF -- "$error" "$work/err"; }; then
        problem="standard error is not one line with \"$error\""
    elif [ -z "$error" ] && [ -s "$work/err" ]; then
        problem="something on standard error"
    elif [ -n "$output" ] && ! grep -qF -- "$output" "$work/out"; then
        problem="standard output lacks \"$output\""
    elif [ "$status" != 0 ] && [ -s "$work/out" ]; then
        problem="something on standard output"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "PASS: $name"
    fi
done

# The file written is the CSV of standard output, byte for byte, and the
# settings change the numbers.
"$program" --csv="$work/dane.csv" --dlugosc=12 --ruch=1 || { echo "FAIL: --csv=FILE" >&2; failed=1; }
"$program" --csv=- --dlugosc=12 --ruch=1 >"$work/stdout.csv"
"$program" --csv=- >"$work/default.csv"
if ! cmp -s "$work/dane.csv" "$work/stdout.csv"; then
    echo "FAIL: the file differs from standard output" >&2
    failed=1
elif cmp -s "$work/dane.csv" "$work/default.csv"; then
    echo "FAIL: the settings do not change the CSV" >&2
    failed=1
elif [ "$(head -c 3 "$work/dane.csv" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
    echo "FAIL: the CSV does not start with a byte order mark" >&2
    failed=1
else
    echo "PASS: --csv=FILE"
fi
exit "$failed"
