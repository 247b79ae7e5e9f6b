#!/bin/bash
# The package unpacked into a scratch folder starts from there: its window appears
# in an X server of its own, and closing it ends the program with exit code 0.
#
# Usage: startunpacked.sh DEB_DIR E2E_SCRIPT PROBE
set -euo pipefail

debs=("$1"/*.deb)
if [ ! -e "${debs[0]}" ]; then
    echo "SKIPPED: no package was built in this configuration"
    exit 0
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "${debs[0]}" "$root"
"$2" close "$root/usr/bin/oscilora" "$3"
