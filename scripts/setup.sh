#!/bin/sh
# Installs the Debian packages the build needs that are not installed yet.
# Usage: scripts/setup.sh [test]   ("test" adds what the tests need)
set -eu

packages="cmake g++ make qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core"
if [ "${1:-}" = test ]; then
    packages="$packages libbenchmark-dev xvfb xdotool libxcb1-dev desktop-file-utils appstream devscripts"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
echo "Installing:$missing"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
