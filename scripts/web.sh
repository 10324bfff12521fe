#!/usr/bin/env bash
# Installs what is missing, builds the web edition (the core in WebAssembly and the page) and
# serves it on 127.0.0.1 at the first free port from 8080; prints the address.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh --web
# Debian's emscripten runs its JavaScript tools with the machine's Node, which finds Debian's
# acorn only through NODE_PATH when it is not Debian's own Node.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web
cmake --build --preset web
echo "Die Web-Ausgabe liegt in build/web/web/seite; Strg+C beendet den Server."
exec python3 web/dienen.py build/web/web/seite 8080
