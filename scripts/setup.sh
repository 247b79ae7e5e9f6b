#!/bin/sh
# Installs the Debian packages the build needs that are not installed yet.
# Usage: scripts/setup.sh [test|package|bench|web]
#   test     adds what the tests need, the web page's included
#   web      only what building and serving the web page needs
#   package  adds what building the Debian package needs
#   bench    adds to what the tests need valgrind, for bench/startup_instructions.sh
set -eu

packages="cmake g++ make qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n"
web_packages="cmake make emscripten python3 terser"
package_tools="dpkg-dev file gzip git"
case "${1:-}" in
test | bench)
    packages="$packages $package_tools libbenchmark-dev xvfb xdotool libxcb1-dev
              desktop-file-utils appstream devscripts locales xauth dbus-daemon python3-pyatspi
              lintian weston qt6-wayland fontconfig openbox $web_packages chromium firefox-esr poppler-utils eslint"
    # Node comes with Debian's npm unless another node with its npm is there.
    if ! command -v npm >/dev/null 2>&1; then
        packages="$packages npm"
    fi
    ;;
package)
    packages="$packages $package_tools"
    ;;
web)
    packages="$web_packages"
    ;;
esac
if [ "${1:-}" = bench ]; then
    packages="$packages valgrind"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
# The package tests resolve the .deb's dependencies from apt's package lists.
if [ -n "$missing" ] || { [ "${1:-}" = test ] && ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; }; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

# Some tests run under the Polish locale the program's users have; its data is
# generated locally, with no download.
if [ "${1:-}" = test ] && ! locale -a | grep -qi '^pl_PL\.utf-\?8$'; then
    echo "Generating the locale pl_PL.UTF-8"
    $sudo localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
fi

# The browser tests' npm packages, exactly as the lock file pins them; again
# only when the lock file has changed since the last install. No package
# script runs: none is needed, and none may fetch a browser of its own.
if [ "${1:-}" = test ]; then
    web_tests="$(dirname "$0")/../tests/web"
    if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"; then
        # A node of its own trusts only its built-in authorities; the machine's
        # (a school's proxy among them) are added to them, as Debian's node does.
        if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -r /etc/ssl/certs/ca-certificates.crt ]; then
            export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
        fi
        (cd "$web_tests" && npm ci --ignore-scripts --no-audit --no-fund)
        cp "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
    fi
fi
