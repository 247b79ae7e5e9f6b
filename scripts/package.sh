#!/bin/sh
# Installs what is missing, builds a release without the tests and writes the
# Debian package into build/package/. The package is reproducible: file dates
# come from the last commit (or from SOURCE_DATE_EPOCH when it is set), so the
# same commit gives the same bytes wherever and by whomever it is built.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh package

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) \
        || { echo "Not a git clone: set SOURCE_DATE_EPOCH to the release's date." >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
# Files the build writes get no group or world write bits, whatever the caller's umask.
umask 022

out=build/package
rm -f "$out"/*.deb
cmake -S . -B "$out/tree" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/tree" -j "$(nproc)"
cpack -G DEB --config "$out/tree/CPackConfig.cmake" -B "$out" >/dev/null
ls "$out"/*.deb
