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
# A port that is taken ends the script with one line and status 2.
exec python3 - "${PORT:-8080}" build/web <<'EOF'
import functools
import http.server
import sys

port, folder = int(sys.argv[1]), sys.argv[2]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
try:
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
except OSError as error:
    print(f'scripts/web.sh: cannot serve on port {port} ({error.strerror}); set PORT to a free one',
          file=sys.stderr)
    sys.exit(2)
print(f'Oscilora: http://127.0.0.1:{port}/  (Ctrl+C stops the server)', flush=True)
with server:
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
EOF
