#!/bin/sh
# Installs what is missing, builds and runs every test headless: once in a
# release build with the benchmarks and the core built again as WebAssembly,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/ci-release -DCMAKE_BUILD_TYPE=Release -DOSCILORA_BENCHMARKS=ON \
    -DOSCILORA_WASM_CHECK=ON >/dev/null
cmake --build build/ci-release -j "$jobs"
ctest --test-dir build/ci-release --output-on-failure -j "$jobs"

cmake -S . -B build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug -DOSCILORA_SANITIZE=ON >/dev/null
cmake --build build/ci-sanitize -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/ci-sanitize --output-on-failure -j "$jobs"
