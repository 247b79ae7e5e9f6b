#!/bin/bash
# The program's options with no display at all: a wrong one ends it with status
# 2 and one Polish line naming the option; --csv and --pomiary do their work
# without a window; a file or standard output that cannot be written ends it
# with status 1 and the cause, an existing file left whole.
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
    "unwritable CSV file|1|Nie można zapisać pliku: $work/brak/dane.csv (Nie ma takiego folderu)||--csv=$work/brak/dane.csv"
    "CSV file that is a folder|1|Nie można zapisać pliku: $work (To jest folder)||--csv=$work"
    "CSV file on a full disk|1|Nie można zapisać pliku: /dev/full (Brak miejsca na dysku)||--csv=/dev/full"
    "ours with one dash|2|Nieznana opcja „-tlumienie”. Opcje programu mają dwa myślniki: --tlumienie.||-tlumienie 30 --csv=$work/B.csv"
    "ours with one dash and =|2|Nieznana opcja „-dlugosc”. Opcje programu mają dwa myślniki: --dlugosc.||-dlugosc=12"
    "a word not taken|2|Nieoczekiwany argument „plik.csv”||plik.csv --pomiary"
    "toolkit's own passed over|0||t [s];θ czerwony [°]|-platform offscreen -style fusion -reverse --csv=-"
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

# Where windows are seen by nobody, a wrong option shows no box to wait on.
code=0
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --dlugosc=99 >/dev/null 2>"$work/err" </dev/null || code=$?
if [ "$code" != 2 ] || ! grep -qF "Opcja --dlugosc" "$work/err"; then
    echo "FAIL: a wrong option on the offscreen platform: status $code" >&2
    cat "$work/err" >&2
    failed=1
else
    echo "PASS: a wrong option on the offscreen platform"
fi

if [ -e "$work/B.csv" ]; then
    echo "FAIL: a wrong option still wrote the CSV" >&2
    failed=1
fi

# One line for a value or a name whatever it holds: control characters
# escaped, a long name cut.
quoted_names=("line break" "escape sequence" "name of 5000 characters")
quoted_shown=("„8\\n9”" "„\\x1B[31m8”" "„--$(printf 'a%.0s' {1..38})…”")
quoted_arguments=(--dlugosc=$'8\n9' --dlugosc=$'\e[31m8' "--$(printf 'a%.0s' {1..5000})")
for i in "${!quoted_names[@]}"; do
    name=${quoted_names[i]} shown=${quoted_shown[i]}
    code=0
    "$program" "${quoted_arguments[i]}" >/dev/null 2>"$work/err" </dev/null || code=$?
    if [ "$code" != 2 ] || [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qF -- "$shown" "$work/err" \
        || grep -q $'\e' "$work/err" || [ "$(wc -c <"$work/err")" -gt 300 ]; then
        echo "FAIL: $name: status $code, not one short line with $shown" >&2
        cat -v "$work/err" >&2
        failed=1
    else
        echo "PASS: $name quoted as $shown"
    fi
done

# Standard output that cannot be written: status 1 and the cause.
for arguments in --help --pomiary --csv=-; do
    code=0
    "$program" "$arguments" >/dev/full 2>"$work/err" </dev/null || code=$?
    if [ "$code" != 1 ] || ! grep -qF "Nie można pisać na standardowe wyjście (Brak miejsca na dysku)" "$work/err"; then
        echo "FAIL: $arguments to a full disk: status $code" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "PASS: $arguments to a full disk"
    fi
done

# A file that cannot be written in full leaves the one it was to replace
# whole, and no temporary file: under a file-size limit (the program is not
# ended by the signal) and in a folder the user may not write. root may write
# anywhere: there the second runs as nobody (setpriv), or is skipped.
printf 'stare dane\n' >"$work/limited.csv"
code=0
(ulimit -f 1 && exec "$program" --csv="$work/limited.csv" 2>"$work/err") || code=$?
if [ "$code" != 1 ] || ! grep -qF "Nie można zapisać pliku: $work/limited.csv (Plik przekroczyłby dozwolony rozmiar)" "$work/err" \
    || [ "$(cat "$work/limited.csv")" != "stare dane" ] || ls -A "$work" | grep -q '^\.oscilora-'; then
    echo "FAIL: under a file-size limit: status $code, file: $(head -c 40 "$work/limited.csv")" >&2
    cat "$work/err" >&2
    failed=1
else
    echo "PASS: under a file-size limit"
fi

mkdir "$work/readonly"
printf 'stare dane\n' >"$work/readonly/dane.csv"
chmod 755 "$work"
chmod 555 "$work/readonly"
as_user=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
if [ "$(id -u)" = 0 ] && [ ${#as_user[@]} = 0 ]; then
    echo "SKIP: a read-only folder (run as root, no setpriv)"
else
    code=0
    "${as_user[@]}" "$program" --csv="$work/readonly/dane.csv" 2>"$work/err" || code=$?
    if [ "$code" != 1 ] || ! grep -qF "Nie można zapisać pliku: $work/readonly/dane.csv (Brak uprawnień)" "$work/err" \
        || [ "$(cat "$work/readonly/dane.csv")" != "stare dane" ] || ls -A "$work/readonly" | grep -q '^\.oscilora-'; then
        echo "FAIL: in a read-only folder: status $code" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "PASS: in a read-only folder"
    fi
fi
chmod 755 "$work/readonly"

# The file written is the CSV of standard output, byte for byte, and the
# settings change the numbers. A new file is made as the umask says; one
# replaced keeps its permissions.
(umask 027 && exec "$program" --csv="$work/dane.csv" --dlugosc=12 --ruch=1) || { echo "FAIL: --csv=FILE" >&2; failed=1; }
chmod 604 "$work/limited.csv"
"$program" --csv="$work/limited.csv" || { echo "FAIL: --csv=FILE replacing one" >&2; failed=1; }
if [ "$(stat -c %a "$work/dane.csv") $(stat -c %a "$work/limited.csv")" != "640 604" ]; then
    echo "FAIL: permissions $(stat -c %a "$work/dane.csv") of a new file, $(stat -c %a "$work/limited.csv") of one replaced" >&2
    failed=1
fi
# A link is followed to the file it names, which is replaced; the link stays.
ln -s limited.csv "$work/link.csv"
"$program" --csv="$work/link.csv" --dlugosc=12 --ruch=1 || { echo "FAIL: --csv=LINK" >&2; failed=1; }
if [ ! -L "$work/link.csv" ] || ! cmp -s "$work/limited.csv" "$work/dane.csv"; then
    echo "FAIL: the link was not followed to its file" >&2
    failed=1
fi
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
