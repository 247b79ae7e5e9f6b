#!/bin/sh
# Started where no display can be reached, the program ends with exit code 1 and
# one line saying that it needs a graphical display; it does not abort.
# Usage: nodisplay.sh PROGRAM
set -u
program=$1

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" </dev/null 2>&1)
code=$?
fail() {
    echo "FAIL: $*" >&2
    printf '%s\n' "--- output" "$output" >&2
    exit 1
}
[ "$code" = 1 ] || fail "exit code $code, expected 1"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "more than one line of output"
case $output in
*"ekran graficzny"*) ;;
*) fail "the line does not say that a graphical display is needed" ;;
esac
echo "PASS: $output"
