#!/bin/sh
# Installs what is missing, builds the web page into build/web/ and serves it
# on http://127.0.0.1:8080/ (PORT overrides). "scripts/web.sh build" only builds.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh web
# Debian's emcc finds its JavaScript helpers only there, whichever node runs it.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DOSCILORA_SITE_DIR="$PWD/build/web" >/dev/null
cmake --build build/wasm -j "$(nproc)"

if [ "${1:-}" = build ]; then
    exit 0
fi
port="${PORT:-8080}"
echo "Oscilora: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
