#!/bin/sh
# Runs the sweep natively and as WebAssembly under node; their outputs must be the
# same line for line. Usage: agree.sh NATIVE_SWEEP NODE WASM_SWEEP_JS WORK_DIR
set -eu
native=$1
node=$2
wasm=$3
work=$4

"$native" >"$work/sweep-native.txt"
"$node" "$wasm" >"$work/sweep-wasm.txt"
summary=$(tail -n 1 "$work/sweep-native.txt")
case "$summary" in
settings\ *) ;;
*)
    echo "The native sweep ended early: $summary"
    exit 1
    ;;
esac
if ! cmp -s "$work/sweep-native.txt" "$work/sweep-wasm.txt"; then
    echo "Native and WebAssembly builds differ (native <, WebAssembly >):"
    diff "$work/sweep-native.txt" "$work/sweep-wasm.txt" | head -n 20
    exit 1
fi
echo "Native and WebAssembly agree: $summary"
