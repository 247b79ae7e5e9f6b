#!/bin/sh
# Installs what is missing, builds and runs every test headless: once in a
# release build with the benchmarks, the core built again as WebAssembly and
# the web page in Chromium and Firefox ESR, once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."

# Each phase's time, so that a slow run shows where it went.
started="$(date +%s)"
phase_started="$started"
phase_done() {
    now="$(date +%s)"
    echo "test.sh: $1 took $((now - phase_started)) s (total $((now - started)) s)"
    phase_started="$now"
}

scripts/setup.sh test
phase_done "setup"
# The page's JavaScript, its tests and benchmarks (.eslintrc.json); Debian's
# eslint finds its modules only there, whichever node runs it.
NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" eslint -f unix --ext .js,.mjs web bench tests/web
phase_done "JavaScript lint"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

scripts/web.sh build
phase_done "web page build"
cmake -S . -B build/ci-release -DCMAKE_BUILD_TYPE=Release -DOSCILORA_BENCHMARKS=ON \
    -DOSCILORA_WASM_CHECK=ON -DOSCILORA_WEB_TESTS=ON -DOSCILORA_WEB_SITE="$PWD/build/web" >/dev/null
cmake --build build/ci-release -j "$jobs"
phase_done "release build"
ctest --test-dir build/ci-release --output-on-failure -j "$jobs"
phase_done "release tests"

# The pictures again with fonts-liberation2 offered to fontconfig: they must
# not change, as they draw baked glyphs.
liberation2="$PWD/build/ci-release/fonts-liberation2"
scripts/liberation2.sh "$liberation2"
FONTCONFIG_FILE="$liberation2/fonts.conf" ctest --test-dir build/ci-release --output-on-failure -j "$jobs" \
    -R '^(tst_canvas|tst_pendulumpicture|tst_plot|tst_mainwindow|tst_runcycle|tst_screen)$'
phase_done "pictures with fonts-liberation2"

cmake -S . -B build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug -DOSCILORA_SANITIZE=ON >/dev/null
cmake --build build/ci-sanitize -j "$jobs"
phase_done "sanitizer build"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/ci-sanitize --output-on-failure -j "$jobs"
phase_done "sanitizer tests"
